vastrel_sources(
  Rock/FossilDamageEffect.cpp
)
vastrel_deps(engine_animation engine_ui)
