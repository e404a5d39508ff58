/*
 * Rotates the object once per frame in a coroutine that a drag start launches. Release,
 * interruption and disabling all end it by changing _run. Awake picks the cursor that OnEnable
 * then subscribes to.
 */
#include "game/Core/UserInput/CursorRotate.h"

#include "game/Core/UserInput/DefaultInput.h"

namespace Korvath::UserInput {
void CursorRotate::Awake() {
    if (!_input) _input = Engine::Ref<ICursor>(&DefaultInput::I().Cursor());
    if (ICursor* input = _input.Get()) _rotateInput = std::make_unique<RotateInput>(*input);
}

void CursorRotate::OnEnable() {
    ICursor* input = _input.Get();
    if (input == nullptr) return;
    _connections += input->OnMouseDown().Add([this](glm::vec2 p) { StartRotating(p); });
    _connections += input->OnMouseInterapt().Add([this](glm::vec2 p) { StopRotating(p); });
    _connections += input->OnMouseUp().Add([this](glm::vec2 p) { StopRotating(p); });
}

void CursorRotate::OnDisable() {
    _connections.Clear();
    // With the connections cleared no release can arrive to end a running routine, so the number
    // is moved on here.
    ++_run;
    _rotating = false;
}

void CursorRotate::StartRotating(glm::vec2) {
    if (_rotateInput == nullptr || !IsActiveAndEnabled()) return;
    _rotating = true;
    StartCoroutine(Rotate(++_run));
}

void CursorRotate::StopRotating(glm::vec2) {
    ++_run;
    _rotating = false;
}

Engine::Task CursorRotate::Rotate(int run) {
    // For example, the first start runs with 1; the stop makes _run 2, and the routine ends at its
    // next check.
    while (run == _run) {
        _rotateInput->Rotate(GetTransform());
        co_await Engine::NextFrame();
    }
}
}  // namespace Korvath::UserInput
