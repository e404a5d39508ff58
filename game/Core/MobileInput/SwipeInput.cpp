/*
 * Recognises a swipe by polling touches each frame. The first touch opens a gesture, later frames
 * move its end point, and the frame without touches judges time and distance, raises at most one
 * direction and resets.
 */
#include "game/Core/MobileInput/SwipeInput.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Data/Reflector.h"

namespace Korvath::MobileInput {
void SwipeInput::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_swiped", _swiped)("_maxSwipeTime", _maxSwipeTime)("_minSwipeDistance", _minSwipeDistance);
}

void SwipeInput::Update() {
    // Added before the touches are read, so the opening frame counts nothing and the release frame
    // is included.
    if (_isStarted) _swipeTime += Engine::Time::DeltaTime();
    int touches = Engine::Input::TouchCount();
    if (touches >= 1) {
        if (!_isStarted) {
            _isStarted = true;
            _startPosition = Engine::Input::GetTouch(0).position;
        }
        if (touches == 1) _endPosition = Engine::Input::GetTouch(0).position;
        return;
    }
    if (!_isStarted) return;
    if (_swipeTime <= _maxSwipeTime) {
        float dx = _startPosition.x - _endPosition.x;
        float dy = _startPosition.y - _endPosition.y;
        if (glm::length(glm::vec2(dx, dy)) >= _minSwipeDistance) {
            // Equal parts count as vertical. From (100, 50) to (160, 70), dx is -60 and dy -20, so
            // Left is raised.
            if (std::abs(dx) > std::abs(dy))
                _swiped.Invoke(dx < 0 ? Direction::Left : Direction::Right);
            else
                _swiped.Invoke(dy < 0 ? Direction::Down : Direction::Up);
        }
    }
    _isStarted = false;
    _swipeTime = 0;
}
}  // namespace Korvath::MobileInput
