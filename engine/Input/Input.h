#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/Core/Event.h"
#include "engine/Input/Touch.h"

namespace Engine {
class InputAction;

// The pointer: the mouse, or the first finger while a touch is down.
struct PointerState {
    glm::vec2 position{0};
    glm::vec2 delta{0};
    bool pressed = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool isTouch = false;
};

// Mouse, touch and pointer state of the frame. Devices (SDL, a script, a test) queue raw events; at the
// start of the frame's input phase the sources are polled and the queue is applied in order, each event
// updating the state and then the enabled actions. A pointer changes its press at most once per frame:
// a second change waits for the next frame, so a press and release never fold into one frame.
// Positions are screen pixels from the bottom-left corner. Main thread only.
class Input {
public:
    // Hooks the input phase; idempotent, and hooks again after PlayerLoop::Reset.
    static void Install();
    // Clears every device state, the queue and the sources' pending events (tests).
    static void Reset();

    static int TouchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();

    static glm::vec2 MousePosition();
    static glm::vec2 MouseDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static const PointerState& Pointer();
    // The first finger's id, or -1.
    static int PrimaryTouchId();

    static void QueueMouseMove(glm::vec2 position);
    static void QueueMouseButton(int button, bool down, glm::vec2 position);
    static void QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    // Raised first in each input phase, so sources can queue this frame's events.
    static Event<>& Sources();

    // Runs the frame's input step now (the input phase calls it).
    static void Update();

private:
    friend class InputAction;
    static void Enable(InputAction* action);
    static void Disable(InputAction* action);
};
}  // namespace Engine
