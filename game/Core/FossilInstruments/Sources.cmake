vastrel_sources(
  FossilInstruments/DefaultInstrumentReset.cpp
  FossilInstruments/FossilInstrument.cpp
  FossilInstruments/FossilInstrumentBox.cpp
  FossilInstruments/FossilInstrumentData.cpp
  FossilInstruments/FossilInstrumentsInit.cpp
  FossilInstruments/ToolRange.cpp
)
vastrel_deps(engine_data engine_physics lib_memorysavesystem fmt::fmt)
