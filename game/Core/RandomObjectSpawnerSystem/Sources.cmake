vastrel_sources(
  RandomObjectSpawnerSystem/ObjectList.cpp
  RandomObjectSpawnerSystem/ObjectSpawner.cpp
  RandomObjectSpawnerSystem/SpawnPointList.cpp
  RandomObjectSpawnerSystem/TimeRandomObjectSpawner.cpp
)
vastrel_deps(engine_data lib_quovarextentions)
