# Files of game/Core itself, outside the component folders.
vastrel_sources(
  RegisterTypes.cpp
)
vastrel_deps(engine_data)
