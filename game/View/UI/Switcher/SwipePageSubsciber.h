#pragma once

#include <glm/vec2.hpp>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/MobileInput/SwipingInput.h"
#include "game/View/UI/Switcher/ObjectSwitcher.h"

namespace Korvath::UI {

// Drives a carousel by a one-finger drag: once a frame moves more than `_minSwipeOffcetToMove` pixels
// sideways, the offset follows the finger; on release past `_minOffcetToSwitchPage` the previous (drag to
// the right) or next page comes, `_pageSwitched` is raised, and the offset returns to 0. A touch that
// never became a swipe leaves the carousel alone, so a tap does not stop a page change under way.
class SwipePageSubsciber final : public Engine::Component {
public:
    void OnSwipe(glm::vec2 delta);
    void OnSwipeEnd();

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "SwipePageSubsciber"; }

    Engine::Ref<MobileInput::SwipingInput> _swipe;
    Engine::Ref<ObjectSwitcher> _switcher;
    float _minOffcetToSwitchPage = 0.5f;
    float _sensivity = 0.01f;
    float _minSwipeOffcetToMove = 0.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::EditorEvent<> _pageSwitched;
    bool _swipeStarted = false;
    Engine::ConnectionList _connections;
};
}  // namespace Korvath::UI
