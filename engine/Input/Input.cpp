/*
 * Turns queued device events into the mouse, touch and pointer state of one frame and tells the
 * enabled actions about each change. The Queue calls only append, so nothing they report can be
 * read until Update applies it. Update first clears the edges and deltas of the last frame, then
 * lets the sources queue more, then drains the queue through Apply. Everything works on the one
 * InputState behind State(), and events that must wait stay at the front of its queue for the next
 * Update.
 */
#include "engine/Input/Input.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/Core/SystemHook.h"
#include "engine/Input/InputAction.h"

namespace Engine {
namespace {
// The Queue functions fill this by position, so the field order matters; fields a kind does not
// use keep their defaults.
struct RawEvent {
    enum class Kind { MouseMove, MouseButton, Touch } kind;
    glm::vec2 position{0};
    int button = 0;
    bool down = false;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
};

// buttons holds its value across frames, while down and up are edges that last until the next
// BeginFrame.
struct MouseState {
    glm::vec2 position{0};
    glm::vec2 delta{0};
    bool buttons[3] = {false, false, false};
    bool down[3] = {false, false, false};
    bool up[3] = {false, false, false};
};

struct InputState {
    MouseState mouse;
    std::vector<Touch> touches;
    PointerState pointer;
    // The finger that drives the pointer; -1 leaves the pointer to the mouse.
    int primaryTouch = -1;
    std::deque<RawEvent> queue;
    // Not owned. An action takes itself out in its destructor, so no dangling pointer stays here.
    std::vector<InputAction*> actions;
    Event<> sources;
    SystemHook hook;
};

InputState& State() {
    // Never deleted, so an action destroyed during static teardown can still unregister itself.
    static auto* state = new InputState;
    return *state;
}

// Ended and canceled touches stay listed until the next BeginFrame but are skipped here, so a late
// Moved for a finger that has just lifted finds nothing and is dropped.
Touch* FindTouch(InputState& s, int finger) {
    for (Touch& t : s.touches)
        if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

// Clears only what belongs to a single frame: positions, held buttons and live touches carry over.
// A finished touch is removed here and not when it ends, which gives readers one frame to see its
// final phase.
void BeginFrame(InputState& s) {
    s.mouse.delta = {0, 0};
    for (int b = 0; b < 3; ++b) s.mouse.down[b] = s.mouse.up[b] = false;
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    s.pointer.delta = {0, 0};
    s.pointer.pressedThisFrame = s.pointer.releasedThisFrame = false;
}

// Deltas add up over a frame: moves from x 10 to 14 to 20 leave a delta of 10.
void MovePointer(InputState& s, glm::vec2 position) {
    s.pointer.delta += position - s.pointer.position;
    s.pointer.position = position;
}

// Sets an edge only on a real change, so a repeated press or release raises no second one.
void SetPointerPressed(InputState& s, bool pressed) {
    if (s.pointer.pressed == pressed) return;
    s.pointer.pressed = pressed;
    (pressed ? s.pointer.pressedThisFrame : s.pointer.releasedThisFrame) = true;
}

// Which pointer press a raw event would change, so a second change in one frame can wait.
int TransitionKey(const RawEvent& e) {
    // Buttons 0 to 2 map to -1 to -3, which keeps them apart from finger ids counted from zero.
    // INT32_MIN marks an event that changes no press and never has to wait.
    if (e.kind == RawEvent::Kind::MouseButton) return -1 - e.button;
    if (e.kind == RawEvent::Kind::Touch && e.phase != TouchPhase::Moved && e.phase != TouchPhase::Stationary)
        return e.finger;
    return INT32_MIN;
}

void Apply(InputState& s, const RawEvent& e) {
    switch (e.kind) {
        case RawEvent::Kind::MouseMove:
            s.mouse.delta += e.position - s.mouse.position;
            s.mouse.position = e.position;
            // While a finger holds the pointer, the mouse updates only its own state.
            if (s.primaryTouch < 0) MovePointer(s, e.position);
            break;
        case RawEvent::Kind::MouseButton: {
            // Guards the three-element arrays; the event's position is dropped along with it.
            if (e.button < 0 || e.button > 2) break;
            s.mouse.delta += e.position - s.mouse.position;
            s.mouse.position = e.position;
            if (s.mouse.buttons[e.button] != e.down) {
                s.mouse.buttons[e.button] = e.down;
                (e.down ? s.mouse.down : s.mouse.up)[e.button] = true;
            }
            if (s.primaryTouch < 0) {
                MovePointer(s, e.position);
                if (e.button == 0) {
                    s.pointer.isTouch = false;
                    SetPointerPressed(s, e.down);
                }
            }
            break;
        }
        case RawEvent::Kind::Touch: {
            Touch* touch = FindTouch(s, e.finger);
            if (e.phase == TouchPhase::Began) {
                if (touch) break;
                s.touches.push_back(Touch{e.finger, e.position, {0, 0}, TouchPhase::Began});
                // Later fingers are listed as touches but do not move the pointer.
                if (s.primaryTouch < 0) {
                    s.primaryTouch = e.finger;
                    s.pointer.isTouch = true;
                    MovePointer(s, e.position);
                    SetPointerPressed(s, true);
                }
                break;
            }
            if (!touch) break;
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
                // A finger that lands and moves in one frame keeps Began, so code that polls after
                // Update does not miss the start.
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            } else {
                touch->phase = e.phase;
            }
            if (e.finger == s.primaryTouch) {
                MovePointer(s, e.position);
                if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
                    SetPointerPressed(s, false);
                    // Fingers still down are not promoted; the pointer goes to the next touch that
                    // begins, or back to the mouse.
                    s.primaryTouch = -1;
                }
            }
            break;
        }
    }
}
}  // namespace

void Input::Install() {
    State().hook.Ensure(Phase::Input, [] { Update(); });
}

// Enabled actions, source subscribers and the hook stay in place.
void Input::Reset() {
    InputState& s = State();
    s.mouse = {};
    s.touches.clear();
    s.pointer = {};
    s.primaryTouch = -1;
    s.queue.clear();
}

void Input::Update() {
    InputState& s = State();
    BeginFrame(s);
    s.sources.Raise();
    std::set<int> changed;
    while (!s.queue.empty()) {
        RawEvent e = s.queue.front();
        int key = TransitionKey(e);
        // Breaks before the pop, so the event is kept. With left down, left up and a move queued,
        // the down is applied, the up finds key -1 already present, and both the up and the move
        // wait, still in order.
        if (key != INT32_MIN && !changed.insert(key).second) break;
        s.queue.pop_front();
        Apply(s, e);
        // Actions see each event's state, so a callback reads the position of its own press.
        auto actions = s.actions;
        // Walks a copy because a callback may enable, disable or destroy actions. The lookup in
        // the live list skips those already removed, and an action enabled here first hears the
        // next event.
        for (InputAction* action : actions)
            if (std::find(s.actions.begin(), s.actions.end(), action) != s.actions.end()) action->OnInputChanged();
    }
}

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }
// A bad index throws std::out_of_range; a negative one becomes a huge size_t and throws too.
const Touch& Input::GetTouch(int index) { return State().touches.at(static_cast<size_t>(index)); }
const std::vector<Touch>& Input::Touches() { return State().touches; }
glm::vec2 Input::MousePosition() { return State().mouse.position; }
glm::vec2 Input::MouseDelta() { return State().mouse.delta; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && State().mouse.buttons[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && State().mouse.down[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && State().mouse.up[b]; }
const PointerState& Input::Pointer() { return State().pointer; }
int Input::PrimaryTouchId() { return State().primaryTouch; }

void Input::QueueMouseMove(glm::vec2 position) {
    State().queue.push_back(RawEvent{RawEvent::Kind::MouseMove, position});
}
void Input::QueueMouseButton(int button, bool down, glm::vec2 position) {
    State().queue.push_back(RawEvent{RawEvent::Kind::MouseButton, position, button, down});
}
void Input::QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    State().queue.push_back(RawEvent{RawEvent::Kind::Touch, position, 0, false, fingerId, phase});
}
Event<>& Input::Sources() { return State().sources; }

void Input::Enable(InputAction* action) {
    auto& list = State().actions;
    // Keeps entries unique, so one event notifies an action once.
    if (std::find(list.begin(), list.end(), action) == list.end()) list.push_back(action);
}
void Input::Disable(InputAction* action) { std::erase(State().actions, action); }
}  // namespace Engine
