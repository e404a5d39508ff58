vastrel_sources(
  LookableObjectSystem/LookableObjectSystem.cpp
)
vastrel_deps(engine_data engine_input engine_physics engine_render engine_ui game_core)
