/*
 * Polls the touches once a frame and turns the frames with exactly two fingers down into one
 * pinch, with `_isStarted` separating its first frame from the later ones.
 */
#include "game/Core/UserInput/PinchInput.h"

#include <glm/geometric.hpp>

#include "engine/Input/Input.h"
#include "engine/Data/Reflector.h"

namespace Core::UserInput {
void PinchInput::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_started", _started)("_updated", _updated)("_canceled", _canceled);
}

void PinchInput::Update() {
    if (Engine::Input::TouchCount() == 2) {
        float d = glm::distance(Engine::Input::GetTouch(0).position, Engine::Input::GetTouch(1).position);
        if (!_isStarted) {
            // Without this, the first delta would be measured from the previous pinch. Fingers 200
            // and then 230 apart give 0, then 30.
            _oldDistance = d;
            _isStarted = true;
            _started.Invoke();
        }
        _delta = d - _oldDistance;
        _oldDistance = d;
        _updated.Invoke(_delta);
    } else if (_isStarted) {
        _canceled.Invoke();
        _isStarted = false;
    }
}
}  // namespace Core::UserInput
