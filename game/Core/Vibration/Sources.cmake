vastrel_sources(
  Vibration/FossilInstrumentVibration.cpp
  Vibration/VibrationFactory.cpp
  Vibration/VibrationSettings.cpp
)
vastrel_deps(engine_platform engine_data)
