/*
 * Lets the player tap an object and see a copy of its template at a viewing spot. A tap arrives
 * either as a pointer click on LookableObject or as a release that LookInput turns into a physics
 * ray. Both end in LookableObjectSelector, which instantiates the copy and announces it. While
 * that copy exists new selections are ignored, so Deselect, or the copy's destruction, has to come
 * first.
 */
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/SceneFile.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputActionCodec.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "game/Core/UserInput/PointerOverUI.h"
#include "game/View/LookableObjectSystem/LookInput.h"
#include "game/View/LookableObjectSystem/LookableObject.h"
#include "game/View/LookableObjectSystem/LookableObjectSelector.h"

namespace Korvath::LookableObjectSystem {
void LookableObject::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_selector", _selector)("_lookableObjectPrefab", _lookableObjectPrefab);
}

void LookableObject::Look() {
    if (!IsActiveAndEnabled()) return;
    if (LookableObjectSelector* selector = _selector.Get()) selector->Select(*this);
}

void LookableObject::OnPointerClick(Engine::PointerEventData&) {
    Look();
}

void LookableObjectSelector::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_lookableObjectPosition", _lookableObjectPosition)("_selectedObjectChanged", _selectedObjectChanged)(
        "_objectDeselected", _objectDeselected);
}

void LookableObjectSelector::Select(LookableObject& lookable) {
    if (!CanSelect()) return;
    if (lookable.LookableObjectPrefab().empty()) {
        Engine::Log::Error(lookable.GetGameObject().GetName() + " has no template to look at", &lookable);
        return;
    }
    Select(lookable.LookableObjectPrefab());
}

void LookableObjectSelector::Select(const std::string& templatePath) {
    if (!CanSelect()) return;
    if (templatePath.empty()) {
        Engine::Log::Error("No template to look at", this);
        return;
    }
    Engine::GameObject* copy = Engine::Templates::Instantiate(templatePath, _lookableObjectPosition.Get());
    if (copy == nullptr) return;
    // Stored before the event fires, so a listener already finds the copy in Current() and a
    // Select from inside it is refused. A failed instantiation returns earlier, leaving the spot
    // free and the event unsent.
    _currentLookableObject = copy;
    _selectedObjectChanged.Invoke(copy);
}

void LookableObjectSelector::Deselect() {
    if (Engine::GameObject* shown = _currentLookableObject.Get()) Engine::Destroy(*shown);
    // Cleared before the event, so a listener can select the next object at once, whenever Destroy
    // takes effect. The event fires even when nothing was shown.
    _currentLookableObject = nullptr;
    _objectDeselected.Invoke();
}

LookInput::LookInput()
    : _click("Click", Engine::InputActionType::Button, "<Pointer>/press"),
      _position("Position", Engine::InputActionType::Value, "<Pointer>/position") {}

void LookInput::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_camera", _camera)("_click", _click)("_position", _position)("_selector", _selector)("_raycaster",
                                                                                            _raycaster);
}

void LookInput::Awake() {
    Engine::Input::Install();
    _click.Enable();
    _position.Enable();
}

void LookInput::OnEnable() {
    _releaseConnection = _click.Canceled().Add([this](const Engine::InputActionContext&) { Released(); });
}

void LookInput::OnDisable() {
    _releaseConnection.Disconnect();
    // A release still waiting for Update is dropped; otherwise it would count as a tap once the
    // component is enabled again.
    _released = false;
}

void LookInput::Released() {
    if (Engine::Input::TouchCount() > 1) return;
    _released = true;
    // Kept from the moment of release, since the pointer may have moved by the time Update casts
    // the ray.
    _releasePosition = _position.ReadVector2();
}

void LookInput::Update() {
    if (!_released) return;
    _released = false;
    if (Korvath::UserInput::IsPointerOverUI()) return;
    Look(_releasePosition);
}

void LookInput::Look(glm::vec2 screenPosition) {
    Engine::Camera* camera = _camera.Get();
    LookableObjectSelector* selector = _selector.Get();
    if (camera == nullptr || selector == nullptr) return;
    std::optional<Engine::RaycastHit> hit =
        Engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition));
    if (!hit || !hit->collider) return;
    if (auto* lookable = hit->collider->GetGameObject().GetComponent<LookableObject>())
        selector->Select(*lookable);
}
}  // namespace Korvath::LookableObjectSystem
