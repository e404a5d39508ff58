vastrel_sources(
  StoneGeneration/FossilShatter.cpp
  StoneGeneration/FractureArg.cpp
  StoneGeneration/FragmentsFade.cpp
  StoneGeneration/MeshCombiner.cpp
  StoneGeneration/RandomRockData.cpp
  StoneGeneration/RockCreator.cpp
  StoneGeneration/RockItems.cpp
  StoneGeneration/RuntimeFracture.cpp
  StoneGeneration/StoneCreator.cpp
  StoneGeneration/StoneShatterData.cpp
)
vastrel_deps(engine_data engine_render engine_geometry engine_physics engine_audio game_pathfinding game_tools)
