vastrel_sources(
  RockCounter/NotReadyRockCounterTutorialCaption.cpp
)
vastrel_deps(engine_data engine_platform engine_ui)
