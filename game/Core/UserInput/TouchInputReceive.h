#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/EventSystem.h"
#include "game/Core/UserInput/IInputSend.h"

namespace Korvath::UserInput {

// Raises InputReceived, with no argument object, at every press on its object through the event system.
class TouchInputReceive final : public Engine::Component, public IInputSend, public Engine::IPointerDownHandler {
public:
    InputEvent& InputReceived() override { return _inputReceived; }
    void SetActive(bool active) override { SetEnabled(active); }
    void OnPointerDown(Engine::PointerEventData&) override { _inputReceived.Raise(this, nullptr); }

    std::string_view TypeName() const override { return "TouchInputReceive"; }

private:
    InputEvent _inputReceived;
};
}  // namespace Korvath::UserInput
