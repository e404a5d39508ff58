vastrel_sources(
  Rock/FossilDamageEffect.cpp
  Rock/IdleAnimationTimer.cpp
  Rock/IdleCameraToStone.cpp
)
vastrel_deps(engine_animation engine_data engine_ui game_core fmt::fmt)
