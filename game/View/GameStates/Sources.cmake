vastrel_sources(
  GameStates/ImmortalRockMessageShower.cpp
)
vastrel_deps(engine_data game_core)
