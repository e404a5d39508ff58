#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Core/RandomObjectSpawnerSystem/ObjectList.h"
#include "game/Core/RandomObjectSpawnerSystem/SpawnPointList.h"
#include "libs/QuovarExtentions/Random/Random.h"

namespace Core::RandomObjectSpawnerSystem {

// Makes random objects of its list at random points of its point list, each a child of its point (the
// point's scene owns it). Before its first frame it spawns CountToSpawn objects when told to.
class ObjectSpawner : public Engine::Component {
public:
    ObjectList* GetObjectList() const { return _objectList.Get(); }
    SpawnPointList* Spawnpoints() const { return _spawnpoints.Get(); }
    virtual int CountToSpawn() = 0;

    void Spawn() { Spawn(CountToSpawn()); }
    // Stops at the first missing point (the rest are not made); returns how many were made.
    int Spawn(int countToSpawn);

    void Setup(ObjectList* objectList, SpawnPointList* spawnpoints, bool spawnOnStart);

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;

private:
    bool _spawnOnStart = false;
    Engine::Ref<ObjectList> _objectList;
    Engine::Ref<SpawnPointList> _spawnpoints;
};

// Spawns a weighted count.
class RandomObjectSpawner final : public ObjectSpawner {
public:
    // A new weighted pick on every read.
    int CountToSpawn() override { return _countToSpawn.GetRandomObject(); }
    QuovarExtentions::Random::Random<int>& Counts() { return _countToSpawn; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RandomObjectSpawner"; }

private:
    QuovarExtentions::Random::Random<int> _countToSpawn;
};
}  // namespace Core::RandomObjectSpawnerSystem
