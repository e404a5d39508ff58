#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Object.h"
#include "game/Core/UserInput/EventArgs.h"

namespace Korvath::UserInput {

// A source of clicks on a 3D object. InputReceived carries the sender and the click's argument object
// (null when the source has none); both are borrows for the call.
class IInputSend {
public:
    using InputEvent = Engine::Event<Engine::Object*, const EventArgs*>;
    virtual ~IInputSend() = default;
    virtual InputEvent& InputReceived() = 0;
    virtual void SetActive(bool active) = 0;
};
}  // namespace Korvath::UserInput
