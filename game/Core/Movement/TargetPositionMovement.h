#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "engine/Core/Task.h"

namespace Engine {
class Transform;
}

namespace Korvath::Movement {

// How a flight gets its object to the goal. Each routine follows the target from its first resume (the
// caller awaits it at once) and ends early, leaving things as they are, when the target is destroyed. A goal
// may be a fixed place or one read every frame, for a goal that moves on the way.
class ITargetPositionMovement {
public:
    using Goal = std::function<glm::vec3()>;

    virtual ~ITargetPositionMovement() = default;
    Engine::Task MoveObject(Engine::Transform& target, glm::vec3 targetPosition, glm::vec3 neededScale) {
        return MoveObject(target, Fixed(targetPosition), neededScale);
    }
    Engine::Task MoveObject(Engine::Transform& target, glm::vec3 targetPosition) {
        return MoveObject(target, Fixed(targetPosition));
    }
    virtual Engine::Task MoveObject(Engine::Transform& target, Goal goal, glm::vec3 neededScale) = 0;
    virtual Engine::Task MoveObject(Engine::Transform& target, Goal goal) = 0;

private:
    static Goal Fixed(glm::vec3 place) {
        return [place] { return place; };
    }
};

// Constant speed, in world units per second of game time; a scale tween timed to arrive with it (timed on
// the distance at the start).
class SpeedMovement final : public ITargetPositionMovement {
public:
    using ITargetPositionMovement::MoveObject;
    explicit SpeedMovement(float speed) : _speed(speed) {}
    Engine::Task MoveObject(Engine::Transform& target, Goal goal, glm::vec3 neededScale) override;
    Engine::Task MoveObject(Engine::Transform& target, Goal goal) override;
    float Speed() const { return _speed; }

private:
    float _speed;
};

// A fixed time whatever the distance, along a straight line from the start; exactly at the goal at the end.
class TimeMovement final : public ITargetPositionMovement {
public:
    using ITargetPositionMovement::MoveObject;
    explicit TimeMovement(float duration) : duration(duration) {}
    Engine::Task MoveObject(Engine::Transform& target, Goal goal, glm::vec3 neededScale) override;
    Engine::Task MoveObject(Engine::Transform& target, Goal goal) override;

    float duration;
};

// A jump to the goal, then one frame. The scale is left to the caller.
class InstantMovement final : public ITargetPositionMovement {
public:
    using ITargetPositionMovement::MoveObject;
    Engine::Task MoveObject(Engine::Transform& target, Goal goal, glm::vec3 neededScale) override;
    Engine::Task MoveObject(Engine::Transform& target, Goal goal) override;
};
}  // namespace Korvath::Movement
