/*
 * Turns pointer presses and releases into taps on 2D objects. A press stores the Interacteble
 * under the pointer, and a release looks up the target again and calls Interact only if it is the
 * same one. Both go through TargetAt, which converts the screen point with the main camera and
 * asks physics for a collider there.
 */
#include "game/Core/InteractSystem/InteractInput.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputActionCodec.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Render/Camera.h"

namespace Core::InteractSystem {
InteractInput::InteractInput()
    : _positionReference("Position", Engine::InputActionType::Value, "<Pointer>/position"),
      _clickAction("Click", Engine::InputActionType::Button, "<Pointer>/press") {}

void InteractInput::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_positionReference", _positionReference)("_clickAction", _clickAction);
}

void InteractInput::Awake() {
    Engine::Input::Install();
    _positionReference.Enable();
    _clickAction.Enable();
}

void InteractInput::OnEnable() {
    // The handlers capture this object, so their connections are held only while it is enabled.
    // The position is read when the click event arrives.
    _connections += _clickAction.Started().Add(
        [this](const Engine::InputActionContext&) { Select(_positionReference.ReadVector2()); });
    _connections += _clickAction.Canceled().Add(
        [this](const Engine::InputActionContext&) { Release(_positionReference.ReadVector2()); });
}

void InteractInput::OnDisable() {
    _connections.Clear();
    // The release of this press will not be heard; a selection kept over it would let a later release on
    // the same target tap it after a press elsewhere.
    _interacteble = nullptr;
}

Interacteble* InteractInput::TargetAt(glm::vec2 screenPosition, bool& hit) const {
    hit = false;
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return nullptr;
    glm::vec3 world = camera->ScreenToWorldPoint(glm::vec3(screenPosition, 0));
    Engine::Collider2D* collider = Engine::Physics2D::OverlapPoint(glm::vec2(world));
    if (collider == nullptr) return nullptr;
    // Set before the component lookup, so a collider without an Interacteble gives a hit with a
    // null target. Select then clears the old selection instead of keeping it.
    hit = true;
    return collider->GetGameObject().GetComponent<Interacteble>();
}

void InteractInput::Select(glm::vec2 screenPosition) {
    bool hit = false;
    Interacteble* target = TargetAt(screenPosition, hit);
    // A press beside every collider leaves the selection as it is.
    if (hit) _interacteble = Engine::Ref<Interacteble>(target);
}

void InteractInput::Release(glm::vec2 screenPosition) {
    Interacteble* selected = _interacteble.Get();
    if (selected == nullptr) return;
    bool hit = false;
    Interacteble* target = TargetAt(screenPosition, hit);
    // Cleared even when the release misses, and before Interact, so a listener already sees no
    // selection.
    _interacteble = nullptr;
    if (target == selected) selected->Interact();
}
}  // namespace Core::InteractSystem
