/*
 * Scrolls a content rect behind a view by dragging, by inertia or by a normalized position. The
 * three routes end in SetContentPosition, which moves the content and raises the change event.
 * During a drag LateUpdate estimates a velocity from the content's movement, and after release it
 * uses that velocity to coast. Bounds compares content and view in the view's local space, and
 * CalculateOffset uses it to hold dragged or coasting content at the edges.
 */
#include "engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"

namespace Engine {

RectTransform& ScrollRect::View() const {
    // Without a viewport the object's own rect is the view, and one is added if it has none.
    if (RectTransform* v = _viewport.Get()) return *v;
    return RectTransform::Ensure(GetGameObject());
}

void ScrollRect::Bounds(glm::vec2& contentMin, glm::vec2& contentMax, glm::vec2& viewMin, glm::vec2& viewMax) const {
    const RectTransform& view = View();
    RectTransform::Rect viewRect = view.GetRect();
    viewMin = viewRect.Min();
    viewMax = viewRect.Max();
    contentMin = glm::vec2(1e30f);
    contentMax = glm::vec2(-1e30f);
    // Going through world corners takes the content's scale and rotation into account. Callers
    // check _content first, as it is dereferenced here.
    for (const glm::vec3& corner : _content->GetWorldCorners()) {
        glm::vec2 local(view.GetTransform().InverseTransformPoint(corner));
        contentMin = glm::min(contentMin, local);
        contentMax = glm::max(contentMax, local);
    }
    // Content smaller than the view is treated as view-sized around its pivot, so it cannot wander.
    glm::vec2 pivot = _content->GetPivot();
    glm::vec2 shortfall = glm::max(glm::vec2(0), (viewMax - viewMin) - (contentMax - contentMin));
    contentMin -= shortfall * pivot;
    contentMax += shortfall * (glm::vec2(1) - pivot);
}

// Returns the correction to add to a proposed move. With the view at 0 to 100 and content at 0 to
// 300, a delta of 20 would open a gap at the low edge, so the result is -20. An axis with
// scrolling off gets no correction.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (_movementType == MovementType::Unrestricted || !_content) return offset;
    glm::vec2 cMin, cMax, vMin, vMax;
    Bounds(cMin, cMax, vMin, vMax);
    cMin += delta;
    cMax += delta;
    const bool axes[2] = {_horizontal, _vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        if (cMin[a] > vMin[a]) offset[a] = vMin[a] - cMin[a];
        else if (cMax[a] < vMax[a]) offset[a] = vMax[a] - cMax[a];
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    // An unchanged position raises no event, for instance while a drag pushes against an edge.
    if (!_content || position == _content->GetAnchoredPosition()) return;
    _content->SetAnchoredPosition(position);
    _onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("content", _content)("viewport", _viewport)("horizontal", _horizontal)("vertical", _vertical);
    r("movementType", _movementType)("inertia", _inertia)("decelerationRate", _decelerationRate);
    r("onValueChanged", _onValueChanged);
}

glm::vec2 ScrollRect::GetNormalizedPosition() const {
    if (!_content) return {0, 0};
    glm::vec2 cMin, cMax, vMin, vMax;
    Bounds(cMin, cMax, vMin, vMax);
    glm::vec2 result(0);
    for (int a = 0; a < 2; ++a) {
        float range = (cMax[a] - cMin[a]) - (vMax[a] - vMin[a]);
        // 0 means the low edges meet and 1 the high edges. Content of 300 starting at -50 in a
        // view of 100 has a range of 200 and gives 0.25; content with no room to scroll gives 0.
        result[a] = range > 0.001f ? std::clamp((vMin[a] - cMin[a]) / range, 0.0f, 1.0f) : 0.0f;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    if (!_content) return;
    glm::vec2 cMin, cMax, vMin, vMax;
    Bounds(cMin, cMax, vMin, vMax);
    glm::vec2 anchored = _content->GetAnchoredPosition();
    for (int a = 0; a < 2; ++a) {
        float range = (cMax[a] - cMin[a]) - (vMax[a] - vMin[a]);
        if (range <= 0) continue;
        float wantedMin = vMin[a] - std::clamp(position[a], 0.0f, 1.0f) * range;
        anchored[a] += wantedMin - cMin[a];
    }
    // Leftover inertia would carry the content away from the position just set.
    _velocity = {0, 0};
    SetContentPosition(anchored);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left) _velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !_content) return;
    _pointerStart = View().ScreenToLocal(data.position);
    _contentStart = _content->GetAnchoredPosition();
    _previousPosition = _contentStart;
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || !_content) return;
    glm::vec2 delta = View().ScreenToLocal(data.position) - _pointerStart;
    if (!_horizontal) delta.x = 0;
    if (!_vertical) delta.y = 0;
    // Working from the drag's start rather than the last event keeps the content under the
    // pointer: after overshooting an edge it stays put until the pointer has come back by the same
    // amount.
    glm::vec2 position = _contentStart + delta;
    position += CalculateOffset(position - _content->GetAnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left) _dragging = false;
}

void ScrollRect::LateUpdate() {
    if (!_content) return;
    float dt = Time::UnscaledDeltaTime();
    glm::vec2 position = _content->GetAnchoredPosition();
    if (_dragging) {
        // Blends towards the measured speed to smooth out jitter: a frame of 0.02 s moves the
        // estimate a fifth of the way, and one of 0.1 s or longer replaces it.
        if (dt > 0) _velocity += ((position - _previousPosition) / dt - _velocity) * std::min(1.0f, dt * 10);
    } else if (_inertia && _velocity != glm::vec2(0) && dt > 0) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
        // half remains after 0.5 s.
        _velocity *= std::pow(_decelerationRate, dt);
        if (glm::length(_velocity) < 1) _velocity = {0, 0};
        glm::vec2 moved = position + _velocity * dt;
        glm::vec2 offset = CalculateOffset(moved - position);
        // Reaching an edge stops that axis alone, so the other keeps coasting.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) _velocity[a] = 0;
        SetContentPosition(moved + offset);
    } else if (!_inertia) {
        _velocity = {0, 0};
    }
    // Stored after any move above, so that the next frame's difference covers just the movement
    // since now.
    _previousPosition = _content->GetAnchoredPosition();
}
}  // namespace Engine
