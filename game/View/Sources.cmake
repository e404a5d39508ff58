vastrel_sources(
  RegisterTypes.cpp
)
vastrel_deps(engine_data engine_platform engine_ui game_core game_localization)
