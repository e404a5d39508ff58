vastrel_sources(
  Effects/LifeTime.cpp
  Effects/RockHitEffectInput.cpp
)
vastrel_deps(engine_animation engine_input engine_physics engine_render)
