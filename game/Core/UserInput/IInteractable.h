#pragma once

#include "game/Core/UserInput/EventArgs.h"

namespace Korvath::UserInput {

// A tappable 3D piece. Callers pass a SimpleClickData; any other argument is the caller's mistake.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void Interact(const EventArgs& args) = 0;
};
}  // namespace Korvath::UserInput
