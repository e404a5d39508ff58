#include "game/Core/RandomObjectSpawnerSystem/SpawnPointList.h"

#include "engine/Core/Random.h"
#include "engine/Data/Reflector.h"

namespace Core::RandomObjectSpawnerSystem {

Engine::Transform* SpawnPointList::RandomSpawnPoint() {
    // Points destroyed with their scene objects drop out rather than being handed out as null.
    std::erase_if(_spawnpoints, [](const Engine::Ref<Engine::Transform>& point) { return !point; });
    if (_spawnpoints.empty()) return nullptr;
    const int picked = Engine::Random::Range(0, static_cast<int>(_spawnpoints.size()));
    Engine::Transform* point = _spawnpoints[static_cast<size_t>(picked)].Get();
    if (_removePointAfterUse) _spawnpoints.erase(_spawnpoints.begin() + picked);
    return point;
}

void SpawnPointList::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_removePointAfterUse", _removePointAfterUse)("_spawnpoints", _spawnpoints);
}
}  // namespace Core::RandomObjectSpawnerSystem
