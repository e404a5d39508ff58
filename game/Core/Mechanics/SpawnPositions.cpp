/*
 * Produces spawn positions from a random box, a downward ray, fixed coordinate ranges or a single
 * transform. MonoSpawnPosition picks one of the assigned sources and returns it through the common
 * interface, so its caller need not know which kind it got.
 */
#include "game/Core/Mechanics/SpawnPositions.h"

#include <stdexcept>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Data/Reflector.h"
#include "engine/Physics/Physics.h"

namespace Korvath::Vastrel::Mechanics {
namespace {
// The extent is a full width centred on zero: 4 gives offsets from -2 to 2.
float Around(float extent) {
    return Engine::Random::Range(-extent / 2, extent / 2);
}
}  // namespace

glm::vec3 AreaSpawnPosition::GetSpawnPosition() {
    const glm::vec3 position = GetTransform().GetPosition();
    const float dx = Around(size.x);
    if (!targetTerrain) {
        const float dy = Around(size.y);
        const float dz = Around(size.z);
        return position + glm::vec3(dx, dy, dz);
    }
    const float dz = Around(size.z);
    // The ray starts 10 units above the component, so at height 3 it runs down from 13. The height
    // comes from the hit, and size.y is not used in this branch.
    const glm::vec3 origin(position.x + dx, position.y + 10, position.z + dz);
    if (auto hit = Engine::Physics::Raycast(origin, glm::vec3(0, -1, 0))) return hit->point;
    // A miss throws instead of returning a position, so callers must be ready for the exception.
    throw std::invalid_argument("The spawn area does not completely covers the terrain!");
}

void AreaSpawnPosition::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("size", size)("color", color)("targetTerrain", targetTerrain)("testPoint", testPoint);
    r("testEnabled", testEnabled);
}

glm::vec3 SimpleSpawnPosition::GetSpawnPosition() {
    const float x = Engine::Random::Range(_minX, _maxX);
    const float y = Engine::Random::Range(_minY, _maxY);
    const float z = Engine::Random::Range(_minZ, _maxZ);
    return {x, y, z};
}

glm::vec3 SinglePointSpawnPosition::GetSpawnPosition() {
    return spawnPoint ? spawnPoint->GetPosition() : glm::vec3(0);
}

void SinglePointSpawnPosition::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("spawnPoint", spawnPoint);
}

ISpawnPosition* MonoSpawnPosition::GetISpawn() {
    // The first assigned reference wins: area, then point, then single point.
    if (areaSpawnPosition) return areaSpawnPosition.Get();
    if (pointSpawnPosition) return pointSpawnPosition.Get();
    if (singlePointSpawnPosition) return singlePointSpawnPosition.Get();
    Engine::Log::Warning("You didn't give spawn positions!", this);
    // Lower and upper limits are equal, which fixes the position at (-5, -5, -5). The fallback is
    // made once and owned by this component, so callers must not delete it.
    if (!_fallback) _fallback = std::make_unique<SimpleSpawnPosition>(-5, -5, -5, -5, -5, -5);
    return _fallback.get();
}

void MonoSpawnPosition::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("areaSpawnPosition", areaSpawnPosition)("pointSpawnPosition", pointSpawnPosition);
    r("singlePointSpawnPosition", singlePointSpawnPosition);
}
}  // namespace Korvath::Vastrel::Mechanics
