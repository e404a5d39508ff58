/*
 * Binds an action to one control and turns changes in Input's state into Started, Performed and
 * Canceled. SetBinding resolves the path once, and the read methods then switch on the result and
 * query Input live. While the action is enabled, Input calls OnInputChanged after each applied
 * event, which compares the current reading with the last one and raises events on a difference.
 * SetBinding and Enable both retake that last reading, so a control already held raises nothing
 * until it changes.
 */
#include "engine/Input/InputAction.h"

#include <unordered_map>

#include "engine/Core/Log.h"
#include "engine/Input/Input.h"

namespace Engine {
namespace {
// With no primary finger the id is -1 and no touch matches, so the result is zero. That includes
// the frame in which the finger lifts, although its touch is still listed.
glm::vec2 PrimaryTouchValue(bool delta) {
    int id = Input::PrimaryTouchId();
    for (const Touch& t : Input::Touches())
        if (t.fingerId == id) return delta ? t.deltaPosition : t.position;
    return {0, 0};
}
}  // namespace

InputAction::InputAction(std::string name, InputActionType type, std::string binding)
    : _name(std::move(name)), _type(type) {
    // _name is set by now, which the warning for an unknown path needs.
    SetBinding(std::move(binding));
}

// Input::Disable ignores an action it does not hold, so this needs no check of _enabled.
InputAction::~InputAction() { Input::Disable(this); }

InputControl InputAction::ParseBinding(const std::string& path) {
    static const std::unordered_map<std::string, InputControl> controls = {
        {"<Pointer>/position", InputControl::PointerPosition},
        {"<Pointer>/delta", InputControl::PointerDelta},
        {"<Pointer>/press", InputControl::PointerPress},
        {"<Mouse>/position", InputControl::MousePosition},
        {"<Mouse>/delta", InputControl::MouseDelta},
        {"<Mouse>/leftButton", InputControl::MouseLeftButton},
        {"<Mouse>/rightButton", InputControl::MouseRightButton},
        {"<Mouse>/middleButton", InputControl::MouseMiddleButton},
        {"<Touchscreen>/primaryTouch/position", InputControl::PrimaryTouchPosition},
        {"<Touchscreen>/primaryTouch/delta", InputControl::PrimaryTouchDelta},
        {"<Touchscreen>/primaryTouch/press", InputControl::PrimaryTouchPress},
    };
    // The match is exact, including case.
    auto it = controls.find(path);
    return it == controls.end() ? InputControl::None : it->second;
}

void InputAction::SetBinding(std::string binding) {
    _binding = std::move(binding);
    _control = ParseBinding(_binding);
    // An empty path leaves the action unbound on purpose and is not logged.
    if (_control == InputControl::None && !_binding.empty())
        Log::Warning("Input action " + _name + ": unknown binding " + _binding);
    // The old readings belong to the previous control. Kept, they would make a switch to a button
    // already held look like a new press at the next event.
    _lastPressed = IsPressed();
    _lastValue = ReadVector2();
}

void InputAction::Enable() {
    // A repeated call must not retake the readings, or a change not yet reported could be lost.
    if (_enabled) return;
    _enabled = true;
    // Enabled while its button is held, the action raises no Started, but the later release still
    // raises Canceled.
    _lastPressed = IsPressed();
    _lastValue = ReadVector2();
    Input::Enable(this);
}

void InputAction::Disable() {
    if (!_enabled) return;
    // Raises no Canceled, even if the control is held.
    _enabled = false;
    Input::Disable(this);
}

glm::vec2 InputAction::ReadVector2() const {
    switch (_control) {
        case InputControl::PointerPosition: return Input::Pointer().position;
        case InputControl::PointerDelta: return Input::Pointer().delta;
        case InputControl::MousePosition: return Input::MousePosition();
        case InputControl::MouseDelta: return Input::MouseDelta();
        case InputControl::PrimaryTouchPosition: return PrimaryTouchValue(false);
        case InputControl::PrimaryTouchDelta: return PrimaryTouchValue(true);
        // A press control reads as (1, 0) or (0, 0), so a value action can be bound to a button
        // too.
        default: return glm::vec2(ReadFloat(), 0);
    }
}

// Position and delta controls read 0 here, since IsPressed is false for them.
float InputAction::ReadFloat() const { return IsPressed() ? 1.0f : 0.0f; }

bool InputAction::IsPressed() const {
    switch (_control) {
        case InputControl::PointerPress: return Input::Pointer().pressed;
        case InputControl::MouseLeftButton: return Input::GetMouseButton(0);
        case InputControl::MouseRightButton: return Input::GetMouseButton(1);
        case InputControl::MouseMiddleButton: return Input::GetMouseButton(2);
        case InputControl::PrimaryTouchPress: return Input::PrimaryTouchId() >= 0;
        default: return false;
    }
}

// Reads the edges Input sets in Update and not _lastPressed, which is why it needs no callbacks.
bool InputAction::WasPressedThisFrame() const {
    switch (_control) {
        case InputControl::PointerPress: return Input::Pointer().pressedThisFrame;
        case InputControl::MouseLeftButton: return Input::GetMouseButtonDown(0);
        case InputControl::MouseRightButton: return Input::GetMouseButtonDown(1);
        case InputControl::MouseMiddleButton: return Input::GetMouseButtonDown(2);
        // Mouse and touch share the pointer's edges; isTouch tells which of them made this one.
        case InputControl::PrimaryTouchPress: return Input::Pointer().isTouch && Input::Pointer().pressedThisFrame;
        default: return false;
    }
}

bool InputAction::WasReleasedThisFrame() const {
    switch (_control) {
        case InputControl::PointerPress: return Input::Pointer().releasedThisFrame;
        case InputControl::MouseLeftButton: return Input::GetMouseButtonUp(0);
        case InputControl::MouseRightButton: return Input::GetMouseButtonUp(1);
        case InputControl::MouseMiddleButton: return Input::GetMouseButtonUp(2);
        // isTouch stays true after the finger lifts, so the release edge can still be matched to
        // the touch.
        case InputControl::PrimaryTouchPress: return Input::Pointer().isTouch && Input::Pointer().releasedThisFrame;
        default: return false;
    }
}

void InputAction::OnInputChanged() {
    if (_type == InputActionType::Button) {
        bool pressed = IsPressed();
        if (pressed == _lastPressed) return;
        // Stored before the events are raised, so a callback that rebinds the action keeps the
        // reading SetBinding took.
        _lastPressed = pressed;
        if (pressed) {
            _started.Raise(InputActionContext{*this, InputActionPhase::Started});
            _performed.Raise(InputActionContext{*this, InputActionPhase::Performed});
        } else {
            _canceled.Raise(InputActionContext{*this, InputActionPhase::Canceled});
        }
        return;
    }
    glm::vec2 value = ReadVector2();
    if (value == _lastValue) return;
    // Readings of 0, 3, 5 and 0 raise Started and Performed, then Performed, then Canceled. Equal
    // readings returned above, so a start from zero is always followed by Performed.
    bool wasZero = _lastValue == glm::vec2(0);
    _lastValue = value;
    if (wasZero) _started.Raise(InputActionContext{*this, InputActionPhase::Started});
    if (value == glm::vec2(0))
        _canceled.Raise(InputActionContext{*this, InputActionPhase::Canceled});
    else
        _performed.Raise(InputActionContext{*this, InputActionPhase::Performed});
}
}  // namespace Engine
