vastrel_sources(
  Abilities/RockAbilityPrice.cpp
)
vastrel_deps(game_core game_localization)
