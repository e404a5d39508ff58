#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Input/InputAction.h"
#include "game/Core/UserInput/ICursor.h"

namespace Korvath::UserInput {

// The scene's pointer source: turns the press, position and delta actions into drag start, release and
// interruption. States: idle, pressed (`_clickStarted`), dragging (`IsMoving`). A press or release while
// more than one touch is on the screen is ignored; the drag such a release leaves behind ends when the
// last finger lifts, with one OnMouseInterapt, so no press is left hanging.
class MouseHandler final : public Engine::Component, public ICursor {
public:
    MouseHandler();

    Engine::Event<glm::vec2>& OnMouseDown() override { return _onMouseDown; }
    Engine::Event<glm::vec2>& OnMouseUp() override { return _onMouseUp; }
    Engine::Event<glm::vec2>& OnMouseInterapt() override { return _onMouseInterapt; }
    // The delta action's value times `_deltaScale`, read anew at each call.
    glm::vec2 Delta() const override;
    glm::vec2 Position() const override;
    float Sensitivity() const override { return sensitivity; }
    void SetSensitivity(float value) { sensitivity = value < 0.001f ? 0.001f : value; }
    float Threshold() const { return threshold; }
    void SetThreshold(float value) { threshold = value < 0.1f ? 0.1f : value; }
    bool IsMoving() const override { return _isMoving; }
    bool IsOverUI() const { return _isOverUI; }
    PointerRelease LastRelease() const override { return _lastRelease; }

    Engine::InputAction& InputPosition() { return _inputPosition; }
    Engine::InputAction& InputDelta() { return _inputDelta; }
    Engine::InputAction& InputClick() { return _inputClick; }

    // The "pointer over the interface" test; the first MouseHandler to wake installs the event system's
    // (IsPointerOverUI) when none is set.
    static void SetOverUITest(std::function<bool()> test);

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "MouseHandler"; }

    // Editor fields; the floors of the setters do not apply to them.
    float sensitivity = 300;
    float threshold = 0.5f;
    // Scales the raw pixel delta into rotation units: with the default sensitivity of 300, a drag over the
    // reference screen height (1920 px) turns an object by 300 degrees.
    float _deltaScale = 1.0f / 1920.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPress(const Engine::InputActionContext& context);
    void OnRelease(const Engine::InputActionContext& context);

    Engine::InputAction _inputPosition;
    Engine::InputAction _inputDelta;
    Engine::InputAction _inputClick;
    glm::vec2 _startClickPosition{0};
    bool _clickStarted = false;
    Engine::Event<glm::vec2> _onMouseDown;
    Engine::Event<glm::vec2> _onMouseUp;
    Engine::Event<glm::vec2> _onMouseInterapt;
    bool _isOverUI = false;
    PointerRelease _lastRelease;
    bool _isMoving = false;
    Engine::ConnectionList _connections;
};
}  // namespace Korvath::UserInput
