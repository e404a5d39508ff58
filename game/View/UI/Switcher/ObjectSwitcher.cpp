/*
 * Lays out the pages of a carousel along the knots of a spline, with the current page at knot
 * `_neighbourShowCount` + 1. Awake checks the spline and places the pages; after that SetPageIndex
 * and SetOffcet act only while Usable allows it. Both stop the earlier moves, get each target from
 * PlaceAt and hand it to MovePage. `_refused` matters because PlaceAt reads the spline without a
 * null check.
 */
#include "game/View/UI/Switcher/ObjectSwitcher.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "game/View/CommonUI/UiPlacement.h"

namespace Korvath::UI {
void ObjectSwitcherElement::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_selected", _selected)("_deselected", _deselected);
}

void ObjectSwitcher::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_pageIndex", _pageIndex)("_pages", _pages)("_neighbourShowCount", _neighbourShowCount);
    reflector("_changePageDuration", _changePageDuration)("_pageSwitched", _pageSwitched)("_offcet", _offcet);
    reflector("_moveSplineContainer", _moveSplineContainer);
}

const Engine::Spline* ObjectSwitcher::MoveSpline() const {
    Engine::SplineContainer* container = _moveSplineContainer.Get();
    return container ? &container->GetSpline() : nullptr;
}

ObjectSwitcherElement* ObjectSwitcher::CurrenctPage() const {
    if (_pageIndex < 0 || _pageIndex >= static_cast<int>(_pages.size())) return nullptr;
    return _pages[static_cast<size_t>(_pageIndex)].Get();
}

void ObjectSwitcher::Awake() {
    const Engine::Spline* spline = MoveSpline();
    int knots = spline ? spline->Count() : 0;
    if (knots < KnotsNeeded()) {
        _refused = true;
        Engine::Log::Error(GetGameObject().GetName() + " needs a spline of at least " +
                               std::to_string(KnotsNeeded()) + " knots for its pages, and has " +
                               std::to_string(knots),
                           this);
        return;
    }
    for (const Engine::Ref<ObjectSwitcherElement>& page : _pages)
        if (page)
            if (auto* button = page->GetGameObject().GetComponentInChildren<Engine::Button>(true))
                _elementsButtons.emplace_back(button);
    // The pages are placed at once, whatever the move duration.
    float duration = _changePageDuration;
    // MovePage takes a zero duration as placing at once; the saved value returns afterwards, so
    // later changes slide.
    _changePageDuration = 0;
    ApplyPageIndex(_pageIndex);
    _changePageDuration = duration;
}

bool ObjectSwitcher::Usable() const {
    return !_refused && IsActiveAndEnabled();
}

void ObjectSwitcher::SetPageIndex(int value) {
    if (Usable()) ApplyPageIndex(value);
}

void ObjectSwitcher::SetOffcet(float value) {
    if (Usable()) ApplyOffcet(value);
}

glm::vec3 ObjectSwitcher::PlaceAt(float knot) const {
    const Engine::Spline& spline = *MoveSpline();
    int last = spline.Count() - 1;
    knot = std::clamp(knot, 0.0f, static_cast<float>(last));
    // The whole part picks the curve and the rest is the parameter on it: 2.25 is curve 2 at 0.25.
    // No curve starts at the last knot, so with five knots 4 becomes curve 3 at 1.
    int curve = std::min(static_cast<int>(std::floor(knot)), last - 1);
    glm::vec3 point = spline.EvaluateCurve(curve, knot - static_cast<float>(curve));
    // Knots are offsets in the container's space, so a carousel on a scaled canvas keeps its spacing.
    Engine::Transform& container = _moveSplineContainer->GetTransform();
    // The offset is subtracted, so a knot with a positive x in the container's space lies on its
    // negative side.
    return View::Common::UI::UiPlacement::Position(container) - container.TransformVector(point);
}

void ObjectSwitcher::ApplyPageIndex(int value) {
    int count = static_cast<int>(_pages.size());
    if (count == 0) return;
    // An index outside the list goes to the nearest page: with 4 pages, 7 becomes 3 and -1 becomes
    // 0.
    if (value < 0 || value >= count) return ApplyPageIndex(std::clamp(value, 0, count - 1));
    _pageIndex = value;
    // All pages go inactive first and MovePage switches on those in the window, so the rest stay
    // hidden.
    for (const Engine::Ref<ObjectSwitcherElement>& page : _pages)
        if (page) page->GetGameObject().SetActive(false);
    StopMoves();
    int n = _neighbourShowCount;
    // The window has one slot more on each side than the neighbour count. With n = 1 and page 3
    // current, slots 0 to 4 stand for pages 1 to 5, slot 2 being the current one; slots past
    // either end of the list are skipped.
    for (int slot = 0; slot <= 2 * n + 2; ++slot) {
        int index = value - n - 1 + slot;
        if (index < 0 || index >= count) continue;
        ObjectSwitcherElement* page = _pages[static_cast<size_t>(index)].Get();
        if (page == nullptr) continue;
        MovePage(*page, PlaceAt(static_cast<float>(slot)), _changePageDuration);
        if (index == value)
            page->OnSelect();
        else
            page->OnDeselected();
    }
    _pageSwitched.Invoke(CurrenctPage());
}

void ObjectSwitcher::ApplyOffcet(float value) {
    StopMoves();
    _offcet = std::clamp(value, -1.0f, 1.0f);
    int count = static_cast<int>(_pages.size());
    // Two pages on each side of the current one, whatever the neighbour count; each slides from its knot
    // by the offset, towards the next knot for a drag to the right.
    for (int slot = 0; slot < 5; ++slot) {
        int index = _pageIndex - 2 + slot;
        if (index < 0 || index >= count) continue;
        ObjectSwitcherElement* page = _pages[static_cast<size_t>(index)].Get();
        if (page == nullptr) continue;
        // The current page is slot 2, so at offset 0 it gets the same knot as in ApplyPageIndex.
        // With one neighbour and an offset of 0.5 it goes to knot 2.5; PlaceAt clamps knots that
        // run off the spline.
        float knot = static_cast<float>(slot + _neighbourShowCount - 1) + _offcet;
        MovePage(*page, PlaceAt(knot), _changePageDuration);
    }
    // Page buttons take presses only at an offset of exactly 0, not while the pages are dragged
    // aside.
    for (const Engine::Ref<Engine::Button>& button : _elementsButtons)
        if (button) button->SetInteractable(_offcet == 0);
}

void ObjectSwitcher::MovePage(ObjectSwitcherElement& page, glm::vec3 target, float duration) {
    Engine::GameObject& go = page.GetGameObject();
    go.SetActive(true);
    if (duration <= 0) {
        View::Common::UI::UiPlacement::SetPosition(go.GetTransform(), target);
        return;
    }
    Engine::Sequence move = Engine::Sequence::Create();
    move.Append(View::Common::UI::UiPlacement::Move(go.GetTransform(), target, duration));
    // Kept for StopMoves, which has to end this move before the page is given another.
    _activeSequnces.push_back(move);
}

void ObjectSwitcher::StopMoves() {
    for (Engine::Sequence& move : _activeSequnces) move.Kill();
    _activeSequnces.clear();
}
}  // namespace Korvath::UI
