#include "game/Core/UserInput/MouseHandler.h"

#include <glm/geometric.hpp>

#include "engine/Data/Reflector.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputActionCodec.h"
#include "game/Core/UserInput/PointerOverUI.h"

namespace Korvath::UserInput {
namespace {
std::function<bool()>& OverUITest() {
    static std::function<bool()> test;
    return test;
}
}  // namespace

void MouseHandler::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("sensitivity", sensitivity)("_inputPosition", _inputPosition)("_inputDelta", _inputDelta);
    reflector("_inputClick", _inputClick)("threshold", threshold)("_deltaScale", _deltaScale);
}

void MouseHandler::SetOverUITest(std::function<bool()> test) {
    OverUITest() = std::move(test);
}

MouseHandler::MouseHandler()
    : _inputPosition("Position", Engine::InputActionType::Value, "<Pointer>/position"),
      _inputDelta("Delta", Engine::InputActionType::Value, "<Pointer>/delta"),
      _inputClick("Click", Engine::InputActionType::Button, "<Pointer>/press") {}

glm::vec2 MouseHandler::Delta() const {
    return _inputDelta.ReadVector2() * _deltaScale;
}
glm::vec2 MouseHandler::Position() const {
    return _inputPosition.ReadVector2();
}

void MouseHandler::Awake() {
    // The event system's answer serves unless a test (or another host) installed its own.
    if (!OverUITest()) OverUITest() = IsPointerOverUI;
    Engine::Input::Install();
    _inputPosition.Enable();
    _inputDelta.Enable();
    _inputClick.Enable();
}

void MouseHandler::OnEnable() {
    _inputPosition.Enable();
    _inputDelta.Enable();
    _inputClick.Enable();
    _connections += _inputClick.Started().Add([this](const Engine::InputActionContext& c) { OnPress(c); });
    _connections += _inputClick.Canceled().Add([this](const Engine::InputActionContext& c) { OnRelease(c); });
}

void MouseHandler::OnDisable() {
    _connections.Clear();
}

void MouseHandler::OnPress(const Engine::InputActionContext&) {
    if (Engine::Input::TouchCount() > 1) return;
    _startClickPosition = Position();
    _clickStarted = true;
}

void MouseHandler::OnRelease(const Engine::InputActionContext&) {
    if (Engine::Input::TouchCount() > 1) return;
    // Decided here rather than from the last Update, so a press that moved past the threshold within
    // this frame is still a drag, and a tap on a button is known as one before anyone hears the release.
    _lastRelease.WasDrag =
        _isMoving || (_clickStarted && glm::distance(Position(), _startClickPosition) >= threshold);
    _lastRelease.OverUI = _isOverUI || (OverUITest() && OverUITest()());
    _clickStarted = false;
    _isMoving = false;
    _onMouseUp.Raise(Position());
}

void MouseHandler::Update() {
    _isOverUI = OverUITest() ? OverUITest()() : false;
    int touches = Engine::Input::TouchCount();
    if (touches >= 2 && _isMoving) {
        _onMouseInterapt.Raise(Position());
        return;
    }
    // A release ignored while a second finger was down leaves the press open; once every finger is up
    // it is closed here, as an interruption, so the next tap is not taken for part of a drag.
    if (touches == 0 && !_inputClick.IsPressed() && (_isMoving || _clickStarted)) {
        bool wasMoving = _isMoving;
        _clickStarted = false;
        _isMoving = false;
        if (wasMoving) _onMouseInterapt.Raise(Position());
        return;
    }
    if (_clickStarted && glm::distance(Position(), _startClickPosition) >= threshold) {
        _onMouseDown.Raise(Position());
        _isMoving = true;
        _clickStarted = false;
    }
}
}  // namespace Korvath::UserInput
