vastrel_sources(
  Animations/RotationAnimation.cpp
)
vastrel_deps(engine_animation engine_data game_core)
