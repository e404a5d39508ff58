#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Event.h"

namespace Engine {
class IRaycaster;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// What a ray through a pointer hit: a UI graphic (isUI) or whatever a raycaster reports (a collider).
struct RaycastResult {
    Ref<GameObject> gameObject;
    float distance = 0;
    glm::vec3 worldPosition{0};
    glm::vec3 worldNormal{0};
    glm::vec2 screenPosition{0};
    bool isUI = false;
    bool IsValid() const { return static_cast<bool>(gameObject); }
};

// One pointer's state as the event system routes it; handlers get it for the call only.
struct PointerEventData {
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    glm::vec2 position{0};
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    float clickTime = 0;
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler of InitializePotentialDrag may clear it so the drag starts at once (sliders).
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    std::vector<Ref<GameObject>> hovered;
    bool IsPointerMoving() const { return delta != glm::vec2(0); }
};

// The handler interfaces. A component implementing one receives that event for its object; the event
// system looks from the hit object up its parents for the first object that handles it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// Finds the objects that can handle an event and calls their active, enabled handler components.
struct ExecuteEvents {
    template <class H>
    static bool CanHandle(const GameObject& go) {
        for (const auto& c : go.Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }
    // The object itself or its nearest parent that handles H, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (; go != nullptr; go = go->Parent())
            if (CanHandle<H>(*go)) return go;
        return nullptr;
    }
    template <class H, class F>
    static bool Execute(GameObject* go, F&& call) {
        if (!go) return false;
        bool any = false;
        std::vector<Ref<H>> targets;
        for (const auto& c : go->Components())
            if (c->IsActiveAndEnabled())
                if (auto* h = dynamic_cast<H*>(c.get())) targets.emplace_back(h);
        // A handler may destroy or disable the others; each is checked again before its call.
        for (auto& target : targets) {
            H* h = target.Get();
            auto* component = dynamic_cast<Component*>(h);
            if (!h || !component || !component->IsActiveAndEnabled()) continue;
            call(*h);
            any = true;
        }
        return any;
    }
    // Executes on the first object from go up that handles H; returns it, or null.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
        GameObject* handler = GetEventHandler<H>(go);
        if (handler) Execute<H>(handler, std::forward<F>(call));
        return handler;
    }
};

// Something beyond the UI that pointers can hit, such as colliders seen through the main camera. The
// event system asks every registered raycaster after the UI; their hits come after every UI hit,
// nearest first. Register while enabled.
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) = 0;
};

// Routes the pointers (the mouse as id -1, each touch by its finger id) to the topmost hit each frame,
// in the frame's UI phase after the layout: enter, exit, move, down, up, click, and drag begin, drag,
// drag end. A press that turns into a drag on another object than the pressed one is no click. Only the
// current (most recently enabled) event system runs.
class EventSystem final : public Component {
public:
    static constexpr int kMousePointerId = -1;
    static EventSystem* Current();

    // Whether the pointer was over a UI graphic that takes raycasts at the last routing. A touch still
    // counts in the frame it is lifted, so a tap's release on a button is not also a tap on the scene.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    const PointerEventData* GetPointerData(int pointerId) const;

    int GetPixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels; }

    // UI hits first (topmost first), then the raycasters' hits by distance.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const;
    // Routes this frame's pointers now (the UI phase calls it).
    void Process();

    static void RegisterRaycaster(IRaycaster& raycaster);
    static void UnregisterRaycaster(IRaycaster& raycaster);

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "EventSystem"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPointer(PointerEventData& data, glm::vec2 position, bool pressed, bool released);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);

    int _pixelDragThreshold = 10;
    std::map<int, PointerEventData> _pointers;
    std::vector<int> _liftedTouches;
    mutable std::vector<RaycastResult> _hits;
    Connection _uiPhase;
};
}  // namespace Engine
