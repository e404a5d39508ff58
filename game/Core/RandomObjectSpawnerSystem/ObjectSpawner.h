#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/RandomObjectSpawnerSystem/ObjectList.h"
#include "game/Core/RandomObjectSpawnerSystem/SpawnPointList.h"
#include "game/Core/RockCounter/NotReadyRockContiner.h"
#include "libs/QuovarExtentions/Random/Random.h"
#include "libs/QuovarExtentions/Range.h"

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

// Spawns when the location's count of lying rocks reaches a listed value: a count drawn from that value's
// range (whole numbers, both ends included). Other counts spawn nothing.
class RockCountDependencyObjectSpawner final : public ObjectSpawner {
public:
    struct CountToSpawn_t {
        int Key = 0;
        QuovarExtentions::Range Value;
        template <class V>
        void Reflect(V& v) {
            v("Key", Key);
            v("Value", Value);
        }
    };

    int CountToSpawn() override { return _countToSpawn; }
    void OnRockCountChanged(const std::vector<CompleteRock::NotReadyRock*>& newRockList);

    // Follows this container from now on.
    void SetContainer(View::RockCounter::NotReadyRockContiner* container);
    std::vector<CountToSpawn_t>& Counts() { return _countToSpawnDictionary; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RockCountDependencyObjectSpawner"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _countChanged.Disconnect(); }

private:
    void Listen();

    Engine::Ref<View::RockCounter::NotReadyRockContiner> _container;
    // One entry per count of rocks left; the first entry of a count is the one used.
    std::vector<CountToSpawn_t> _countToSpawnDictionary;
    int _countToSpawn = 0;
    Engine::Connection _countChanged;
};
}  // namespace Core::RandomObjectSpawnerSystem
