#pragma once

#include "game/Core/UserInput/IInputSend.h"

namespace Korvath::UserInput {

// A click source that never clicks, for holders that need one before the real source is known.
class NullInputSend final : public IInputSend {
public:
    InputEvent& InputReceived() override { return _inputReceived; }
    void SetActive(bool) override {}

private:
    InputEvent _inputReceived;
};
}  // namespace Korvath::UserInput
