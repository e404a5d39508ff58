vastrel_sources(
  Start/GameEndCheckers.cpp
  Start/GameRockCreator.cpp
  Start/LocationInfo.cpp
)
vastrel_deps(engine_data game_dialogsystem)
