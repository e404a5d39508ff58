#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/EventSystem.h"
#include "game/Core/UserInput/IInputSend.h"

namespace Korvath::UserInput {

// Raises InputReceived with a ClickHandlerData at every press on its 3D object through the event system,
// with no time, movement or time-scale condition. Checks the scene as ClickHandler does.
class SimpleWorldClickHandler final : public Engine::Component, public IInputSend, public Engine::IPointerDownHandler {
public:
    InputEvent& InputReceived() override { return _inputReceived; }
    void SetActive(bool active) override { SetEnabled(active); }
    void OnPointerDown(Engine::PointerEventData& data) override;

    static void ResetSceneCheck() { sceneInit = false; }

    std::string_view TypeName() const override { return "SimpleWorldClickHandler"; }

protected:
    void Start() override;

private:
    InputEvent _inputReceived;
    static inline bool sceneInit = false;
};
}  // namespace Korvath::UserInput
