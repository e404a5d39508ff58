/*
 * Lays out the screen-space canvases and flattens their object trees into a list of draw entries,
 * which serves both drawing and pointer hits. BuildOverlay, hooked into Graphics when a canvas is
 * enabled, updates the layout, collects the entries and fills the overlay in list order;
 * RaycastAll walks such a list backwards, so the graphic drawn last is hit first. RaycastAll does
 * no layout of its own and relies on an earlier ForceUpdateCanvases. The canvas list and the entry
 * buffer are shared by all canvases.
 */
#include "engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Reflector.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Screen.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/UiParts.h"

namespace Engine {
namespace {
using UiDetail::PartsOf;
using UiDetail::UiParts;

struct CanvasState {
    std::vector<Canvas*> canvases;
    Connection overlayBuilder;
    std::vector<Canvas::DrawEntry> entries;
};

CanvasState& State() {
    // Never deleted, so a canvas disabled during static destruction at exit can still reach it.
    static auto* state = new CanvasState;
    return *state;
}

glm::vec4 ScreenBounds(const RectTransform& rt) {
    auto corners = rt.GetWorldCorners();
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Rectangles are x, y, width, height. {0, 0, 100, 100} and {60, 20, 100, 50} meet from (60, 20) to
// (100, 70), giving {60, 20, 40, 50}; without overlap the size is clamped to 0 instead of going
// negative.
glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct VisitState {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    glm::vec4 clip{0};
};

// The state is passed by value, so what an object's modifiers change reaches its own graphics and
// its descendants but not its siblings. An inactive object ends the walk for its whole subtree.
void Visit(GameObject& go, VisitState state, std::vector<Canvas::DrawEntry>& out) {
    if (!go.ActiveInHierarchy()) return;
    const UiParts& parts = PartsOf(go);
    for (Component* c : parts.modifiers) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            // Alpha 0.5 inside a group of 0.5 gives 0.25, or 0.5 when the inner group ignores its
            // parents; the clip is inherited in both cases.
            if (group->IgnoreParentGroups()) {
                state.alpha = group->GetAlpha();
                state.blocks = group->BlocksRaycasts();
            } else {
                state.alpha *= group->GetAlpha();
                state.blocks = state.blocks && group->BlocksRaycasts();
            }
        } else if (parts.rect != nullptr) {
            glm::vec4 bounds = ScreenBounds(*parts.rect);
            state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
            state.clipped = true;
        }
    }
    int drawn = 0;
    for (Graphic* graphic : parts.graphics) {
        if (!graphic->IsActiveAndEnabled()) continue;
        // Only the first four enabled graphics of an object are drawn: the counter reads 0 to 3
        // for them and 4 at the fifth.
        if (drawn++ == 4) break;
        out.push_back({graphic, go.GetTransform().LocalToWorldMatrix(), state.alpha, state.blocks,
                       state.clipped, state.clip});
    }
    for (const auto& child : go.Children()) Visit(*child, state, out);
}

void LayoutChildren(GameObject& go, const RectTransform::Rect& rect) {
    for (const auto& childPtr : go.Children()) {
        GameObject& child = *childPtr;
        if (!child.ActiveInHierarchy()) continue;
        // Copied out: fitting and placing may call out, and the parts may be renewed meanwhile.
        const UiParts& parts = PartsOf(child);
        RectTransform* rt = parts.rect;
        ContentSizeFitter* fitter = parts.fitter;
        LayoutGroup* group = parts.group;
        RectTransform::Rect childRect{};
        if (rt != nullptr) {
            // The fitter comes first, so a size it sets is already in the rect that the group and
            // the children get.
            if (fitter != nullptr && fitter->IsActiveAndEnabled()) fitter->Fit(*rt, rect);
            rt->ApplyLayout(rect);
            childRect = rt->ComputeRect(rect);
        }
        if (group != nullptr && group->IsActiveAndEnabled()) group->Arrange(childRect);
        LayoutChildren(child, childRect);
    }
}
}  // namespace

// For a reference of 1080x1920 on a 2160x1920 screen the logarithms are 1 and 0: match 0 gives a
// factor of 2, match 1 gives 1 and match 0.5 gives about 1.41. Settings of zero or less fall back
// to 1, since UpdateRoot divides by the factor.
float Canvas::ScaleFactor() const {
    if (_scaleMode == CanvasScaleMode::ConstantPixelSize) return _constantScale > 0 ? _constantScale : 1.0f;
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1.0f;
    // Interpolating the logarithms keeps a match of 0.5 fair when the aspect differs from the reference.
    float logWidth = std::log2(static_cast<float>(Screen::Width()) / _referenceResolution.x);
    float logHeight = std::log2(static_cast<float>(Screen::Height()) / _referenceResolution.y);
    float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("scaleMode", _scaleMode)("referenceResolution", _referenceResolution);
    r("matchWidthOrHeight", _matchWidthOrHeight)("scaleFactor", _constantScale)("sortingOrder", _sortingOrder);
}

void Canvas::Awake() {
    RectTransform::Ensure(GetGameObject());
    UpdateRoot();
}

void Canvas::OnEnable() {
    CanvasState& s = State();
    s.canvases.push_back(this);
    Graphics::Install();
    // One hook serves every canvas, so it stays when this one is disabled and is added again only
    // if it was dropped.
    if (!s.overlayBuilder.IsConnected())
        s.overlayBuilder = Graphics::OverlayBuilders().Add([](OverlayList& overlay) { BuildOverlay(overlay); });
}

void Canvas::OnDisable() { std::erase(State().canvases, this); }

void Canvas::UpdateRoot() {
    float scale = ScaleFactor();
    glm::vec2 screen(Screen::Size());
    RectTransform& rt = RectTransform::Ensure(GetGameObject());
    // At a factor of 2 a 2160x3840 screen gives a 1080x1920 rect, which the local scale below
    // brings back to screen size. Values are written only when they differ, so an unchanged screen
    // leaves the transform alone.
    glm::vec2 size = screen / scale;
    if (rt.GetSizeDelta() != size || rt.GetAnchorMin() != glm::vec2(0.5f) || rt.GetAnchorMax() != glm::vec2(0.5f) ||
        rt.GetPivot() != glm::vec2(0.5f) || rt.GetAnchoredPosition() != glm::vec2(0)) {
        rt.SetPivot({0.5f, 0.5f});
        rt.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    }
    // The canvas's world space is screen pixels: its centre on the screen's, scaled by the factor.
    Transform& t = GetTransform();
    glm::vec3 scale3(scale, scale, 1);
    if (t.GetLocalScale() != scale3) t.SetLocalScale(scale3);
    if (t.GetRotation() != glm::quat(1, 0, 0, 0)) t.SetRotation(glm::quat(1, 0, 0, 0));
    glm::vec3 centre(screen * 0.5f, 0);
    if (t.GetPosition() != centre) t.SetPosition(centre);
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : State().canvases) {
        GameObject* parent = c->GetGameObject().Parent();
        // A canvas below another one is laid out and drawn as part of the outer tree, so it is not
        // a root.
        if (!parent || !parent->GetComponentInParent<Canvas>()) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->_sortingOrder < b->_sortingOrder; });
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    UiDetail::PruneParts();
    for (Canvas* canvas : RootCanvases()) {
        canvas->UpdateRoot();
        // UpdateRoot has made sure that the rect transform exists. The root's own group runs here
        // because LayoutChildren handles only the groups of children.
        RectTransform::Rect rect = canvas->GetComponent<RectTransform>()->GetRect();
        if (auto* group = canvas->GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) group->Arrange(rect);
        LayoutChildren(canvas->GetGameObject(), rect);
    }
}

void Canvas::CollectDrawEntries(std::vector<DrawEntry>& out) {
    out.clear();
    for (Canvas* canvas : RootCanvases()) Visit(canvas->GetGameObject(), VisitState{}, out);
}

void Canvas::RaycastAll(glm::vec2 screen, std::vector<RaycastResult>& out) {
    auto& entries = State().entries;
    CollectDrawEntries(entries);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        Graphic& graphic = *it->graphic;
        if (!graphic.IsRaycastTarget() || !it->blocksRaycasts) continue;
        if (it->clipped && !(screen.x >= it->clip.x && screen.y >= it->clip.y && screen.x <= it->clip.x + it->clip.z &&
                             screen.y <= it->clip.y + it->clip.w))
            continue;
        // The point is taken into the graphic's own space, where its rect is given, so scaled and
        // rotated graphics are tested by their real shape.
        glm::vec2 local(glm::inverse(it->toScreen) * glm::vec4(screen, 0, 1));
        if (!graphic.GetRectTransform().GetRect().Contains(local) || !graphic.IsRaycastLocationValid(local)) continue;
        RaycastResult hit;
        hit.gameObject = Ref<GameObject>(&graphic.GetGameObject());
        hit.worldPosition = {screen, 0};
        hit.screenPosition = screen;
        hit.isUI = true;
        out.push_back(hit);
    }
}

void Canvas::BuildOverlay(OverlayList& overlay) {
    ForceUpdateCanvases();
    auto& entries = State().entries;
    CollectDrawEntries(entries);
    for (const DrawEntry& e : entries) {
        // A fully faded graphic is skipped for drawing only; RaycastAll does not look at alpha, so
        // it can still take hits.
        if (e.alpha <= 0) continue;
        Color tint = e.graphic->GetCanvasTint() * Color(1, 1, 1, e.alpha);
        UiVertexSink sink(overlay, e.toScreen, tint, e.clipped, e.clip);
        e.graphic->Populate(sink, e.graphic->GetRectTransform().GetRect());
    }
}
}  // namespace Engine
