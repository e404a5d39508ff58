#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Korvath::Vastrel::Mechanics {

// Where something is placed in a location.
class ISpawnPosition {
public:
    virtual ~ISpawnPosition() = default;
    virtual glm::vec3 GetSpawnPosition() = 0;
};

// Whether a candidate point may be used.
class IPointValidator {
public:
    virtual ~IPointValidator() = default;
    virtual bool IsValid(const Engine::Transform& point) const = 0;
};
}  // namespace Korvath::Vastrel::Mechanics
