#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/Collider.h"
#include "game/Core/Mechanics/ISpawnPosition.h"
#include "game/Core/Mechanics/PointSpawnPosition.h"

namespace Korvath::Vastrel::Mechanics {

// A random point in a box around the component, optionally dropped onto the ground below by a ray.
class AreaSpawnPosition final : public Engine::Component, public ISpawnPosition {
public:
    // Throws std::invalid_argument when a terrain is set and no collider lies below the drawn spot.
    glm::vec3 GetSpawnPosition() override;

    void SetSize(glm::vec3 value) { size = value; }
    void SetTargetTerrain(Engine::Collider* terrain) { targetTerrain = terrain; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "AreaSpawnPosition"; }

private:
    glm::vec3 size{0};
    // Editor drawing only.
    glm::vec4 color{0.5f, 0.5f, 0.5f, 1};
    Engine::Ref<Engine::Collider> targetTerrain;
    glm::vec2 testPoint{0};
    bool testEnabled = false;
};

// Uniform per axis within limits given at construction.
class SimpleSpawnPosition final : public ISpawnPosition {
public:
    SimpleSpawnPosition(float minX, float maxX, float minZ, float maxZ, float minY, float maxY)
        : _minX(minX), _maxX(maxX), _minZ(minZ), _maxZ(maxZ), _minY(minY), _maxY(maxY) {}
    glm::vec3 GetSpawnPosition() override;

private:
    float _minX, _maxX, _minZ, _maxZ, _minY, _maxY;
};

class SinglePointSpawnPosition final : public Engine::Component, public ISpawnPosition {
public:
    // The point's world position; the origin when no point is set.
    glm::vec3 GetSpawnPosition() override;
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "SinglePointSpawnPosition"; }

private:
    Engine::Ref<Engine::Transform> spawnPoint;
};

class ZeroSpawnPosition final : public ISpawnPosition {
public:
    glm::vec3 GetSpawnPosition() override { return glm::vec3(0); }
};

// Picks the first assigned of its three spawn positions. The result is valid while this component lives.
class MonoSpawnPosition final : public Engine::Component {
public:
    ISpawnPosition* GetISpawn();
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "MonoSpawnPosition"; }

private:
    Engine::Ref<AreaSpawnPosition> areaSpawnPosition;
    Engine::Ref<PointSpawnPosition> pointSpawnPosition;
    Engine::Ref<SinglePointSpawnPosition> singlePointSpawnPosition;
    std::unique_ptr<SimpleSpawnPosition> _fallback;
};
}  // namespace Korvath::Vastrel::Mechanics
