vastrel_sources(
  Abilities/RockAbilityButton.cpp
  Abilities/RockAbilityManager.cpp
)
vastrel_deps(engine_data engine_render engine_ui)
