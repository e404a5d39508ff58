vastrel_sources(
  Mechanics/PointSpawnPosition.cpp
  Mechanics/PointValidators.cpp
  Mechanics/SpawnPositions.cpp
)
vastrel_deps(engine_data engine_render engine_physics)
