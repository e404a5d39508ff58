vastrel_sources(
  CameraComponents/CameraMovement.cpp
)
vastrel_deps(engine_animation engine_data game_core)
