vastrel_sources(
  RockCounter/NotReadyRockCounterCaption.cpp
  RockCounter/NotReadyRockCounterTutorialCaption.cpp
)
vastrel_deps(engine_data engine_platform engine_ui game_core)
