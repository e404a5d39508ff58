#pragma once

#include <glm/vec2.hpp>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"

namespace Korvath::MobileInput {

// A quick swipe: fingers down and up within `_maxSwipeTime` (scaled seconds), moved at least
// `_minSwipeDistance` px. The direction reported is that of the vector from the end to the start, as the
// scenes are wired for it: a finger moving right reports Left.
class SwipeInput final : public Engine::Component {
public:
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };
    Engine::EditorEvent<Direction>& Swiped() { return _swiped; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "SwipeInput"; }

    float _maxSwipeTime = 0.27f;
    float _minSwipeDistance = 10;

protected:
    void Update() override;

private:
    Engine::EditorEvent<Direction> _swiped;
    bool _isStarted = false;
    glm::vec2 _startPosition{0};
    glm::vec2 _endPosition{0};
    float _swipeTime = 0;
};
}  // namespace Korvath::MobileInput
