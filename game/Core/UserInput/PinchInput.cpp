#include "game/Core/UserInput/PinchInput.h"

#include <glm/geometric.hpp>

#include "engine/Input/Input.h"

namespace Core::UserInput {
void PinchInput::Update() {
    if (Engine::Input::TouchCount() == 2) {
        float d = glm::distance(Engine::Input::GetTouch(0).position, Engine::Input::GetTouch(1).position);
        if (!_isStarted) {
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
