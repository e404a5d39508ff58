vastrel_sources(
  RockCounter/NotReadyRockContiner.cpp
)
vastrel_deps(engine_data)
