/*
 * Turns mouse and touch input into pointer events for UI and world objects. In the UI phase the
 * current system updates the canvases, then takes the mouse and each touch through ProcessPointer:
 * raycast, press, release, enter and exit, move, drag. What a pointer has pressed, dragged and
 * hovered stays in its PointerEventData between frames, and the handlers get that same data.
 * Raycasters sit in a list shared by all systems and are held by Ref, so those that are gone can
 * be dropped.
 */
#include "engine/UI/EventSystem.h"

#include <algorithm>

#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"
#include "engine/Input/Input.h"
#include "engine/UI/Canvas.h"

namespace Engine {
namespace {
struct EventSystemState {
    std::vector<EventSystem*> systems;
    std::vector<Ref<IRaycaster>> raycasters;
};

EventSystemState& State() {
    static auto* state = new EventSystemState;
    return *state;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* go) {
    for (; go != nullptr; go = go->Parent())
        if (go == ancestor) return true;
    return false;
}
}  // namespace

// The system enabled last wins; when it is disabled, the one enabled before it takes over.
EventSystem* EventSystem::Current() {
    auto& systems = State().systems;
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("pixelDragThreshold", _pixelDragThreshold);
}

void EventSystem::OnEnable() {
    State().systems.push_back(this);
    Input::Install();
    _uiPhase = PlayerLoop::Systems(Phase::UI).Add([this] {
        // Every enabled system is hooked, but only the current one works, so input is not handled
        // twice.
        if (Current() == this) Process();
    });
}

void EventSystem::OnDisable() {
    _uiPhase.Disconnect();
    std::erase(State().systems, this);
    _pointers.clear();
}

void EventSystem::RegisterRaycaster(IRaycaster& raycaster) { State().raycasters.emplace_back(&raycaster); }

void EventSystem::UnregisterRaycaster(IRaycaster& raycaster) {
    std::erase_if(State().raycasters, [&](const Ref<IRaycaster>& r) { return !r || r.Get() == &raycaster; });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.pointerCurrentRaycast.isUI && it->second.pointerCurrentRaycast.IsValid();
}

// The result points into _pointers: a touch's entry is erased by the Process call after the one
// that saw it lifted, and OnDisable drops them all.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const {
    out.clear();
    Canvas::RaycastAll(data.position, out);
    size_t uiCount = out.size();
    auto& raycasters = State().raycasters;
    std::erase_if(raycasters, [](const Ref<IRaycaster>& r) { return !r; });
    // Raycast runs code that may register or unregister raycasters, so the loop goes over a copy.
    auto copy = raycasters;
    for (auto& r : copy)
        if (IRaycaster* raycaster = r.Get()) raycaster->Raycast(data, out);
    // UI hits keep their topmost-first order and stay ahead of the world however near it is: two
    // UI hits and world hits at 7 and 3 end as UI, UI, 3, 7.
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(uiCount), out.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
}

void EventSystem::Process() {
    Canvas::ForceUpdateCanvases();
    // Touches lifted last frame are forgotten now, after one frame of answering "over the UI".
    for (int id : _liftedTouches) _pointers.erase(id);
    _liftedTouches.clear();

    PointerEventData& mouse = _pointers[kMousePointerId];
    mouse.pointerId = kMousePointerId;
    ProcessPointer(mouse, Input::MousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));

    for (const Touch& touch : Input::Touches()) {
        bool began = touch.phase == TouchPhase::Began;
        bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        PointerEventData& data = _pointers[touch.fingerId];
        data.pointerId = touch.fingerId;
        ProcessPointer(data, touch.position, began, ended);
        if (ended) {
            // A lifted finger no longer hovers anything, so whatever it was over gets its exit
            // now.
            HandleEnterExit(data, nullptr);
            _liftedTouches.push_back(touch.fingerId);
        }
    }
}

// Press comes before release, so a tap that starts and ends within one frame can still click. Drag
// is skipped on release, which has already ended it.
void EventSystem::ProcessPointer(PointerEventData& data, glm::vec2 position, bool pressed, bool released) {
    data.delta = position - data.position;
    data.position = position;
    RaycastAll(data, _hits);
    data.pointerCurrentRaycast = _hits.empty() ? RaycastResult{} : _hits.front();
    if (pressed) ProcessPress(data);
    if (released) ProcessRelease(data);
    ProcessMove(data);
    if (!released) ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    data.eligibleForClick = true;
    // Without this, the jump to the place of a new touch would reach the handlers as movement.
    data.delta = {0, 0};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    HandleEnterExit(data, over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that only takes clicks is still the pressed one.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = static_cast<float>(Time::UnscaledTime());
    if (pressed && pressed == data.pointerPress.Get() && now - data.clickTime < 0.3f)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = Ref<GameObject>(over);
    // The drag handler found may be another object than the pressed one, such as a scrolling list
    // around a button; ProcessDrag settles who keeps the press.
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    data.pointerDrag = Ref<GameObject>(drag);
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs press and release to lead to the same object: pressing a button's icon and
    // releasing on its label still clicks, as both resolve to the button when neither handles the
    // pointer itself.
    if (pressed && pressed == upHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
    if (!data.IsPointerMoving()) return;
    auto hovered = data.hovered;
    for (auto& ref : hovered)
        ExecuteEvents::Execute<IPointerMoveHandler>(ref.Get(), [&](IPointerMoveHandler& h) { h.OnPointerMove(data); });
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging && data.IsPointerMoving()) {
        // With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108), where the
        // distance is exactly 10. It is measured from the press position, so slow movement adds up
        // over frames.
        float moved = glm::length(data.position - data.pressPosition);
        if (!data.useDragThreshold || moved >= static_cast<float>(_pixelDragThreshold)) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
            // The pressed object loses the press when another object takes the drag: no click follows.
            if (data.pointerPress.Get() != drag) {
                ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                                          [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                data.eligibleForClick = false;
                data.pointerPress = nullptr;
                data.rawPointerPress = nullptr;
            }
        }
    }
    // Tested again because the begin handler may have cleared or destroyed the dragged object;
    // otherwise the first OnDrag follows OnBeginDrag in the same frame.
    if (data.dragging && data.IsPointerMoving() && data.pointerDrag)
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// The hovered list holds the entered object and all its ancestors, nearest first. Moving from Icon
// in Button in Panel to Label in Panel sends exit to Icon and Button and enter to Label; Panel
// gets neither, and the list becomes Label, Panel.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.Get();
    // The entered object can be gone while its ancestors are still in the list; a null new target
    // must then go on, so that they get their exits.
    if (old == newEnter && (old != nullptr || data.hovered.empty())) return;
    // Exit from the old object up to (not including) the first ancestor the new one shares.
    std::vector<Ref<GameObject>> oldHovered = data.hovered;
    for (auto& ref : oldHovered) {
        GameObject* go = ref.Get();
        if (!go) continue;
        if (newEnter && IsAncestorOrSelf(go, newEnter)) continue;
        ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.hovered.clear();
    for (GameObject* go = newEnter; go != nullptr; go = go->Parent()) {
        bool wasHovered = std::any_of(oldHovered.begin(), oldHovered.end(), [go](const Ref<GameObject>& r) { return r.Get() == go; });
        data.hovered.emplace_back(go);
        if (!wasHovered)
            ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
    data.pointerEnter = Ref<GameObject>(newEnter);
}
}  // namespace Engine
