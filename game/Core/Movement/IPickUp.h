#pragma once

#include <glm/vec3.hpp>

#include "engine/Core/Event.h"

namespace Engine {
class GameObject;
}

namespace Korvath::Movement {
class ITargetPositionMovement;

// Flies one scene object at a time to the pick-up's own place. The object passed to the events is a
// borrow for the call.
class IPickUp {
public:
    virtual ~IPickUp() = default;
    virtual Engine::Event<Engine::GameObject*>& PickUpStarted() = 0;
    virtual Engine::Event<Engine::GameObject*>& PickUpCompleted() = 0;
    virtual void MoveObject(Engine::GameObject* pickable, glm::vec3 endScale) = 0;
    virtual void StopMoving() = 0;
    // A flight is under way, so MoveObject would refuse a new object. Callers that change the object
    // before handing it over ask first.
    virtual bool IsBusy() const = 0;
};

// Stands in where no flight is wanted: it keeps its movement and never moves or raises anything.
class NullPickUp final : public IPickUp {
public:
    ITargetPositionMovement* Movement = nullptr;

    Engine::Event<Engine::GameObject*>& PickUpStarted() override { return _started; }
    Engine::Event<Engine::GameObject*>& PickUpCompleted() override { return _completed; }
    void MoveObject(Engine::GameObject*, glm::vec3) override {}
    void StopMoving() override {}
    bool IsBusy() const override { return false; }

private:
    Engine::Event<Engine::GameObject*> _started;
    Engine::Event<Engine::GameObject*> _completed;
};
}  // namespace Korvath::Movement
