/*
 * Fills spawn points with randomly picked templates, either at start, on request or when the
 * number of rocks changes. The base class holds the shared loop in Spawn, and the derived classes
 * differ in where the count comes from. The rock-count version subscribes to its container while
 * enabled and looks the new count up in its table.
 */
#include "game/Core/RandomObjectSpawnerSystem/ObjectSpawner.h"

#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/SceneFile.h"

namespace Core::RandomObjectSpawnerSystem {

void ObjectSpawner::Start() {
    if (_spawnOnStart) Spawn(CountToSpawn());
}

int ObjectSpawner::Spawn(int countToSpawn) {
    if (!_objectList || !_spawnpoints) {
        // Asking for zero objects without the lists is not reported as an error.
        if (countToSpawn > 0)
            Engine::Log::Error("The spawner has no object list or no spawn point list", this);
        return 0;
    }
    int made = 0;
    for (int i = 0; i < countToSpawn; ++i) {
        // The point is picked before the object, so a missing point does not draw from the object
        // list, whose weights shift with each pick.
        Engine::Transform* point = _spawnpoints->RandomSpawnPoint();
        if (point == nullptr) {
            Engine::Log::Warning("No spawnpoint to spawn object. Skipping", this);
            break;
        }
        // A failed instantiation is left out of the total, but the loop goes on to the next
        // object.
        if (Engine::Templates::Instantiate(_objectList->RandomObject(), point) != nullptr) ++made;
    }
    return made;
}

void ObjectSpawner::Setup(ObjectList* objectList, SpawnPointList* spawnpoints, bool spawnOnStart) {
    _objectList = objectList;
    _spawnpoints = spawnpoints;
    _spawnOnStart = spawnOnStart;
}

void ObjectSpawner::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_spawnOnStart", _spawnOnStart)("_objectList", _objectList)("_spawnpoints", _spawnpoints);
}

void RandomObjectSpawner::Reflect(Engine::Reflector& r) {
    ObjectSpawner::Reflect(r);
    r("_countToSpawn", _countToSpawn);
}

void RockCountDependencyObjectSpawner::OnEnable() {
    if (!_container)
        Engine::Log::Warning("The rock-count spawner has no rock container; it spawns nothing", this);
    Listen();
}

void RockCountDependencyObjectSpawner::SetContainer(View::RockCounter::NotReadyRockContiner* container) {
    _container = container;
    // The old container is dropped first, so its changes no longer spawn anything. A disabled
    // component leaves subscribing to its next OnEnable.
    _countChanged.Disconnect();
    if (IsActiveAndEnabled()) Listen();
}

void RockCountDependencyObjectSpawner::Listen() {
    if (!_container) return;
    _countChanged = _container->RockCountChanged().AddListener(
        [this](const std::vector<CompleteRock::NotReadyRock*>& rocks) { OnRockCountChanged(rocks); });
}

void RockCountDependencyObjectSpawner::OnRockCountChanged(
    const std::vector<CompleteRock::NotReadyRock*>& newRockList) {
    // With three rocks in the list, the entry with key 3 supplies the range. The cast turns a
    // negative key into a huge number, so it matches no real count.
    for (const CountToSpawn_t& entry : _countToSpawnDictionary)
        if (static_cast<size_t>(entry.Key) == newRockList.size()) {
            Spawn(entry.Value.RandomIntValue());
            return;
        }
}

void RockCountDependencyObjectSpawner::Reflect(Engine::Reflector& r) {
    ObjectSpawner::Reflect(r);
    r("_container", _container)("_countToSpawnDictionary", _countToSpawnDictionary)("_countToSpawn",
                                                                                    _countToSpawn);
}
}  // namespace Core::RandomObjectSpawnerSystem
