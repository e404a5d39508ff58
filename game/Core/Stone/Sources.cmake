vastrel_sources(
  Stone/StoneColliderPiece.cpp
  Stone/StoneData.cpp
  Stone/StoneHealthPiece.cpp
  Stone/StoneInvisiblePiece.cpp
  Stone/StoneLinks.cpp
  Stone/StoneRegisterTypes.cpp
  Stone/StoneMesh.cpp
  Stone/StonePiecesCompound.cpp
  Stone/StonePiecesWatcher.cpp
  Stone/StoneSoundPiece.cpp
  Stone/StoneStatistics.cpp
)
vastrel_deps(engine_data engine_geometry engine_physics engine_render engine_audio game_pathfinding fmt::fmt)
