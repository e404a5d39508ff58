#include "game/Core/Movement/StandardPickUp.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Reflector.h"
#include "game/Core/Logger/LogFactory.h"

namespace Korvath::Movement {
namespace {
constexpr float FLIGHT_SPEED = 1.0f;
constexpr float FLIGHT_TIME = 0.5f;

bool SameScale(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}
}  // namespace

void StandardPickUp::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_speedMovement", _speedMovement)("_timeMovement", _timeMovement);
}

void StandardPickUp::Awake() {
    Movement();
}

void StandardPickUp::SetStrategy(bool speedMovement, bool timeMovement) {
    _speedMovement = speedMovement;
    _timeMovement = timeMovement;
    _movement.reset();
}

ITargetPositionMovement& StandardPickUp::Movement() {
    // Made on first need, as a point may be asked to fly before it wakes.
    if (!_movement) {
        if (_speedMovement)
            _movement = std::make_unique<SpeedMovement>(FLIGHT_SPEED);
        else if (_timeMovement)
            _movement = std::make_unique<TimeMovement>(FLIGHT_TIME);
        else
            _movement = std::make_unique<InstantMovement>();
        _logger = &Core::Logger::LogFactory::GetDefault();
    }
    return *_movement;
}

void StandardPickUp::MoveObject(Engine::GameObject* targetObj, glm::vec3 endScale) {
    Movement();
    if (targetObj == nullptr || targetObj->IsDestroyRequested()) {
        _logger->Log(GetGameObject().GetName() + " received a null target!", Core::Logger::LogType::Warning);
        return;
    }
    if (_target) {
        _logger->Log(GetGameObject().GetName() + " received a target but already moving another!",
                     Core::Logger::LogType::Warning);
        return;
    }
    _target = targetObj;
    _endScale = endScale;
    ++_flight;
    _pickUpStarted.Raise(targetObj);
    // A started listener may have destroyed it; the flight then never begins.
    if (!_target) return;
    Engine::Tasks::Run(*this, PickUp());
}

void StandardPickUp::StopMoving() {
    Engine::Tasks::StopAll(*this);
}

Engine::Task StandardPickUp::PickUp() {
    Engine::Ref<Engine::GameObject> target = _target;
    // A routine whose object died is still scheduled when the next flight starts; it must not end that one.
    const int flight = _flight;
    Engine::Transform& transform = target->GetTransform();
    // The goal is where the point is in each frame: a point carried by the panning camera still gets the
    // object at its centre.
    Engine::Ref<Engine::Transform> self(&GetTransform());
    ITargetPositionMovement::Goal goal = [self, last = self->GetPosition()]() mutable {
        if (Engine::Transform* t = self.Get()) last = t->GetPosition();
        return last;
    };
    // Tweened whenever the object is not already at its end size: a rock shrunk for its flight towards a
    // point of unit scale grows on the way instead of popping up on arrival.
    if (SameScale(transform.GetLocalScale(), _endScale))
        co_await Movement().MoveObject(transform, std::move(goal));
    else
        co_await Movement().MoveObject(transform, std::move(goal), _endScale);
    Engine::GameObject* arrived = target.Get();
    if (arrived == nullptr || arrived->IsDestroyRequested()) {
        _logger->Log(GetGameObject().GetName() + " lost its target in flight",
                     Core::Logger::LogType::Warning);
        if (flight == _flight) _target = nullptr;
        co_return;
    }
    arrived->GetTransform().SetLocalScale(_endScale);
    _pickUpCompleted.Raise(arrived);
    _target = nullptr;
}
}  // namespace Korvath::Movement
