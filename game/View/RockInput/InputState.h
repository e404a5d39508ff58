#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Physics/LayerMask.h"
#include "engine/Render/Camera.h"
#include "game/Core/UserInput/ICursor.h"
#include "game/Core/UserInput/RotateInput.h"

namespace View::Rock {
class SelectedCollectableItemInput;
}

namespace Korvath::Vastrel::Stones {

// One way the pointer acts on the item in hand; owned by the input component, switched on and off by it.
class InputState {
public:
    virtual ~InputState() = default;
    virtual void TurnOn() {}
    virtual void TurnOff() {}
};

// Taps strike the held rock: a release that was a tap becomes a ray against the stone layer, and the hit
// piece's Interact gets the world point. Releases of drags and releases over the interface strike nothing.
class ClickState final : public InputState {
public:
    ClickState(Engine::Camera* camera, UserInput::ICursor& input, Engine::LayerMask layerMask)
        : _camera(camera), _input(&input), _layerMask(layerMask) {}
    void TurnOn() override;
    void TurnOff() override { _release.Disconnect(); }
    void HandleClick(glm::vec2 clickedPosition);

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<UserInput::ICursor> _input;
    Engine::LayerMask _layerMask;
    Engine::Connection _release;
};

// Drags turn the held item, one rotation step per frame, in a routine run on the input component.
class RotateState final : public InputState {
public:
    RotateState(UserInput::ICursor& input, View::Rock::SelectedCollectableItemInput& handler)
        : _input(input), _handler(&handler) {}
    void TurnOn() override;
    void TurnOff() override;

private:
    Engine::Task Move();

    UserInput::RotateInput _input;
    View::Rock::SelectedCollectableItemInput* _handler;
};

class NullState final : public InputState {};
}  // namespace Korvath::Vastrel::Stones
