/*
 * Turns swipe deltas into a growing switcher offset and, on release, into at most one page step.
 * Listeners live from OnEnable to OnDisable, and `_swipeStarted` joins the two handlers: OnSwipe
 * sets it, and OnSwipeEnd does nothing without it.
 */
#include "game/View/UI/Switcher/SwipePageSubsciber.h"

#include <cmath>

#include "engine/Data/Reflector.h"

namespace Korvath::UI {
void SwipePageSubsciber::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_swipe", _swipe)("_switcher", _switcher)("_pageSwitched", _pageSwitched);
    reflector("_minOffcetToSwitchPage", _minOffcetToSwitchPage)("_sensivity", _sensivity);
    reflector("_minSwipeOffcetToMove", _minSwipeOffcetToMove);
}

void SwipePageSubsciber::OnEnable() {
    if (MobileInput::SwipingInput* swipe = _swipe.Get()) {
        _connections += swipe->Swiping().AddListener([this](glm::vec2 delta) { OnSwipe(delta); });
        _connections += swipe->Ended().AddListener([this] { OnSwipeEnd(); });
    }
}

void SwipePageSubsciber::OnDisable() {
    _connections.Clear();
    _swipeStarted = false;
}

void SwipePageSubsciber::OnSwipe(glm::vec2 delta) {
    ObjectSwitcher* switcher = _switcher.Get();
    if (switcher == nullptr) return;
    if (!_swipeStarted) {
        // Tested against a single delta until the swipe starts: with the default 0.2 a delta of
        // 0.2 is still ignored, and once started smaller ones count too.
        if (std::abs(delta.x) <= _minSwipeOffcetToMove) return;
        _swipeStarted = true;
    }
    switcher->SetOffcet(switcher->Offcet() + _sensivity * delta.x);
}

void SwipePageSubsciber::OnSwipeEnd() {
    ObjectSwitcher* switcher = _switcher.Get();
    if (!_swipeStarted || switcher == nullptr) return;
    _swipeStarted = false;
    // The switcher may ignore a page change, so the event depends on the index having moved, not
    // on the call.
    int before = switcher->PageIndex();
    if (switcher->Offcet() > _minOffcetToSwitchPage)
        switcher->PreviousPage();
    else if (switcher->Offcet() < -_minOffcetToSwitchPage)
        switcher->NextPage();
    switcher->SetOffcet(0);
    if (switcher->PageIndex() != before) _pageSwitched.Invoke();
}
}  // namespace Korvath::UI
