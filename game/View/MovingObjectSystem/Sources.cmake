vastrel_sources(
  MovingObjectSystem/MovingObjectSideView.cpp
)
vastrel_deps(engine_data game_core)
