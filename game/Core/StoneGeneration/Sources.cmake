vastrel_sources(
  StoneGeneration/FractureArg.cpp
  StoneGeneration/MeshCombiner.cpp
  StoneGeneration/PiecesRoot.cpp
  StoneGeneration/RuntimeFracture.cpp
)
vastrel_deps(engine_data engine_render engine_geometry)
