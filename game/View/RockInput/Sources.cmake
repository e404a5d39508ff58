vastrel_sources(
  RockInput/GameLevelStateMachine.cpp
  RockInput/InspectScaling.cpp
  RockInput/SelectedCollectableItemInput.cpp
)
vastrel_deps(engine_data engine_physics engine_render engine_ui game_core)
