vastrel_sources(
  GameLoader/GameLoader.cpp
)
vastrel_deps(engine_data engine_scenes lib_memorysavesystem)
