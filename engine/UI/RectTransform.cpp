/*
 * Turns anchors, pivot, offset and size into a rect and a local position for the Transform. The
 * field setters first take in outside moves with AdoptMove, then change their fields and call
 * Apply, which places the Transform from the parent's current rect. Sizes are not stored but
 * computed up the parent chain on request, while the position last written is remembered so that
 * later moves can be told apart from the layout's own.
 */
#include "engine/UI/RectTransform.h"

#include <glm/mat4x4.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Reflector.h"
#include "engine/UI/UiParts.h"

namespace Engine {

// Read fields place the Transform at the next canvas layout pass.
void RectTransform::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("anchorMin", _anchorMin)("anchorMax", _anchorMax)("anchoredPosition", _anchoredPosition);
    r("sizeDelta", _sizeDelta)("pivot", _pivot);
}

RectTransform& RectTransform::Ensure(GameObject& gameObject) {
    if (auto* rt = gameObject.GetComponent<RectTransform>()) return *rt;
    return gameObject.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    AdoptMove();
    _anchorMin = v;
    Apply();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    AdoptMove();
    _anchorMax = v;
    Apply();
}
void RectTransform::SetPivot(glm::vec2 v) {
    AdoptMove();
    _pivot = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    // Adopting first lets v replace an outside move; left to the call inside ApplyLayout, the move
    // would be added on top of v.
    AdoptMove();
    _anchoredPosition = v;
    Apply();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    AdoptMove();
    _sizeDelta = v;
    Apply();
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
    AdoptMove();
    // Moves the lower-left corner and keeps the upper-right one still. With pivot 0.5, size 100
    // and position 0, changing the offset from -50 to -30 gives size 80 and position 10, so the
    // other corner stays at 50.
    glm::vec2 offset = v - GetOffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += offset * (glm::vec2(1) - _pivot);
    Apply();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    AdoptMove();
    glm::vec2 offset = v - GetOffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += offset * _pivot;
    Apply();
}

void RectTransform::Set(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 anchoredPosition,
                        glm::vec2 sizeDelta) {
    AdoptMove();
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    AdoptMove();
    int i = axis == Axis::Horizontal ? 0 : 1;
    float parentSize = ParentRect().Size()[i];
    // Under an 800 wide parent with anchors 0 and 1, a size of 600 is stored as -200.
    _sizeDelta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    AdoptMove();
    int i = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
    bool fromMax = edge == Edge::Right || edge == Edge::Top;
    float anchor = fromMax ? 1.0f : 0.0f;
    _anchorMin[i] = _anchorMax[i] = anchor;
    _sizeDelta[i] = size;
    // The pivot lies inside the edge by the inset plus its share of the size: right edge, inset
    // 10, size 100 and pivot 0.5 give -60. The other axis is untouched.
    _anchoredPosition[i] = fromMax ? -inset - size * (1 - _pivot[i]) : inset + size * _pivot[i];
    Apply();
}

void RectTransform::Stretch() {
    Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
}

RectTransform::Rect RectTransform::ComputeRect(const Rect& parent) const {
    glm::vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // The pivot is the origin of local space, so a 100 wide rect with pivot 0.5 runs from -50 to
    // 50.
    glm::vec2 min = -_pivot * size;
    return {min.x, min.y, size.x, size.y};
}

RectTransform::Rect RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    // With no parent, or a parent without a rect, the parent size is zero and sizeDelta alone
    // gives the size.
    if (!parent) return {};
    const RectTransform* rt = UiDetail::PartsOf(*parent).rect;
    return rt ? rt->GetRect() : Rect{};
}

RectTransform::Rect RectTransform::GetRect() const {
    return ComputeRect(ParentRect());
}

void RectTransform::ApplyLayout(const Rect& parent) {
    // Has to come before the position is computed, or a move made through the Transform would be
    // overwritten.
    AdoptMove();
    glm::vec2 anchorMinPos = parent.Min() + parent.Size() * _anchorMin;
    glm::vec2 anchorMaxPos = parent.Min() + parent.Size() * _anchorMax;
    glm::vec2 reference = anchorMinPos + (anchorMaxPos - anchorMinPos) * _pivot;
    glm::vec2 position = reference + _anchoredPosition;
    Transform& t = GetTransform();
    glm::vec3 local = t.GetLocalPosition();
    // Only a real change dirties the transform, so an unchanged layout costs no matrix rebuilds.
    if (local.x != position.x || local.y != position.y) t.SetLocalPosition({position, local.z});
    // Recorded even when nothing was written, because AdoptMove measures the next move from here.
    _placedAt = position;
    _placed = true;
}

void RectTransform::AdoptMove() {
    // Before the first placement there is nothing to compare with, so the Transform's initial x
    // and y are not taken for a move.
    if (!_placed) return;
    glm::vec2 local(GetTransform().GetLocalPosition());
    // Placed at 50 and then moved to 70, the rect gains 20 in anchoredPosition, and the next
    // placement gives 70 again.
    _anchoredPosition += local - _placedAt;
    _placedAt = local;
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
    return glm::vec2(GetTransform().InverseTransformPoint({screen, 0}));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    // Testing in local space makes this work for rotated and scaled rects too; points on the edges
    // count as inside.
    return GetRect().Contains(ScreenToLocal(screen));
}
}  // namespace Engine
