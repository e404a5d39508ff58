vastrel_sources(
  Movement/StandardPickUp.cpp
  Movement/TargetPositionMovement.cpp
)
vastrel_deps(engine_animation engine_data game_logger)
