#pragma once

#include <glm/vec3.hpp>

#include "engine/Core/Task.h"

namespace Engine {
class Transform;
}

namespace Korvath::Movement {

// How a flight gets its object to the goal. Each routine follows the target from its first resume (the
// caller awaits it at once) and ends early, leaving things as they are, when the target is destroyed.
class ITargetPositionMovement {
public:
    virtual ~ITargetPositionMovement() = default;
    virtual Engine::Task MoveObject(Engine::Transform& target, glm::vec3 targetPosition,
                                    glm::vec3 neededScale) = 0;
    virtual Engine::Task MoveObject(Engine::Transform& target, glm::vec3 targetPosition) = 0;
};

// Constant speed, in world units per second of game time; a scale tween timed to arrive with it.
class SpeedMovement final : public ITargetPositionMovement {
public:
    explicit SpeedMovement(float speed) : _speed(speed) {}
    Engine::Task MoveObject(Engine::Transform& target, glm::vec3 targetPosition,
                            glm::vec3 neededScale) override;
    Engine::Task MoveObject(Engine::Transform& target, glm::vec3 targetPosition) override;
    float Speed() const { return _speed; }

private:
    float _speed;
};

// A fixed time whatever the distance, along a straight line; exactly at the goal at the end.
class TimeMovement final : public ITargetPositionMovement {
public:
    explicit TimeMovement(float duration) : duration(duration) {}
    Engine::Task MoveObject(Engine::Transform& target, glm::vec3 targetPosition,
                            glm::vec3 neededScale) override;
    Engine::Task MoveObject(Engine::Transform& target, glm::vec3 targetPosition) override;

    float duration;
};

// A jump to the goal, then one frame. The scale is left to the caller.
class InstantMovement final : public ITargetPositionMovement {
public:
    Engine::Task MoveObject(Engine::Transform& target, glm::vec3 targetPosition,
                            glm::vec3 neededScale) override;
    Engine::Task MoveObject(Engine::Transform& target, glm::vec3 targetPosition) override;
};
}  // namespace Korvath::Movement
