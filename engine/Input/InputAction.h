#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/Core/Event.h"

namespace Engine {

enum class InputActionType { Value, Button };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// The control an action reads, from its binding path.
enum class InputControl {
    None,
    PointerPosition,
    PointerDelta,
    PointerPress,
    MousePosition,
    MouseDelta,
    MouseLeftButton,
    MouseRightButton,
    MouseMiddleButton,
    PrimaryTouchPosition,
    PrimaryTouchDelta,
    PrimaryTouchPress,
};

class InputAction;
struct InputActionContext {
    InputAction& action;
    InputActionPhase phase;
};

// A named action bound to one control, e.g. "<Pointer>/position" or "<Pointer>/press". A button action
// raises Started and Performed when pressed and Canceled when released; a value action raises Performed
// when its value changes (Started first when it leaves zero, Canceled when it returns to zero).
// Reading works whether or not the action is enabled; callbacks only while enabled. Its owner keeps it.
class InputAction {
public:
    InputAction(std::string name = {}, InputActionType type = InputActionType::Value, std::string binding = {});
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& GetName() const { return _name; }
    const std::string& GetBinding() const { return _binding; }
    // An unknown path is logged and reads as zero.
    void SetBinding(std::string binding);
    InputActionType GetType() const { return _type; }
    void SetType(InputActionType type) { _type = type; }

    void Enable();
    void Disable();
    bool IsEnabled() const { return _enabled; }

    glm::vec2 ReadVector2() const;
    float ReadFloat() const;
    bool IsPressed() const;
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;

    Event<const InputActionContext&>& Started() { return _started; }
    Event<const InputActionContext&>& Performed() { return _performed; }
    Event<const InputActionContext&>& Canceled() { return _canceled; }

    static InputControl ParseBinding(const std::string& path);

private:
    friend class Input;
    void OnInputChanged();

    std::string _name;
    InputActionType _type;
    std::string _binding;
    InputControl _control = InputControl::None;
    bool _enabled = false;
    bool _lastPressed = false;
    glm::vec2 _lastValue{0};
    Event<const InputActionContext&> _started;
    Event<const InputActionContext&> _performed;
    Event<const InputActionContext&> _canceled;
};
}  // namespace Engine
