vastrel_sources(
  GameSaver/GameSaver.cpp
)
vastrel_deps(lib_memorysavesystem)
