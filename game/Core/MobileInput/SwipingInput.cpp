/*
 * Turns polled touches into start, move and end events, with _isStarted carrying the gesture from
 * one frame to the next.
 */
#include "game/Core/MobileInput/SwipingInput.h"

#include "engine/Input/Input.h"
#include "engine/Data/Reflector.h"

namespace Korvath::MobileInput {
void SwipingInput::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_swiping", _swiping)("_started", _started)("_ended", _ended);
}

void SwipingInput::Update() {
    int touches = Engine::Input::TouchCount();
    if (touches >= 1) {
        if (!_isStarted) {
            _currentPosition = Engine::Input::GetTouch(0).position;
            _isStarted = true;
            _started.Invoke();
        }
        // The stored position stands still while more fingers are down, so the next single-touch
        // delta spans that whole pause.
        if (touches == 1) {
            glm::vec2 position = Engine::Input::GetTouch(0).position;
            _delta = position - _currentPosition;
            _swiping.Invoke(_delta);
            _currentPosition = position;
        }
    } else if (_isStarted) {
        // Cleared first, so listeners run with the drag already closed.
        _isStarted = false;
        _ended.Invoke();
    }
}
}  // namespace Korvath::MobileInput
