#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Core/Logger/ILogger.h"
#include "game/Core/Movement/IPickUp.h"
#include "game/Core/Movement/TargetPositionMovement.h"

namespace Korvath::Movement {

// A pick-up point: flies one object at a time from where it is to this component's world position (followed
// while it moves), the
// movement chosen by the two editor flags (speed, else time, else a jump). On arrival the object gets the
// end scale, PickUpCompleted is raised, and the next flight is accepted. The flight lives as long as this
// component, not its enabled state: a point switched off mid-flight still lands its object. An object
// destroyed in flight ends the flight without PickUpCompleted.
class StandardPickUp final : public Engine::Component, public IPickUp {
public:
    Engine::Event<Engine::GameObject*>& PickUpStarted() override { return _pickUpStarted; }
    Engine::Event<Engine::GameObject*>& PickUpCompleted() override { return _pickUpCompleted; }
    void MoveObject(Engine::GameObject* targetObj, glm::vec3 endScale) override;
    // Stops the flight where it is; the object stays recorded, so the point stays busy.
    void StopMoving() override;
    bool IsBusy() const override { return static_cast<bool>(_target); }
    Engine::GameObject* Target() const { return _target.Get(); }
    ITargetPositionMovement& Movement();

    void SetStrategy(bool speedMovement, bool timeMovement);
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "StandardPickUp"; }

protected:
    void Awake() override;

private:
    Engine::Task PickUp();

    Engine::Event<Engine::GameObject*> _pickUpStarted;
    Engine::Event<Engine::GameObject*> _pickUpCompleted;
    bool _speedMovement = false;
    bool _timeMovement = false;
    std::unique_ptr<ITargetPositionMovement> _movement;
    Core::Logger::ILogger* _logger = nullptr;
    Engine::Ref<Engine::GameObject> _target;
    glm::vec3 _endScale{1};
    int _flight = 0;
};
}  // namespace Korvath::Movement
