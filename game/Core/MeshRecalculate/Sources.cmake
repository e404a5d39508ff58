vastrel_sources(
  MeshRecalculate/RockMeshRecalculate.cpp
)
vastrel_deps(engine_data)
