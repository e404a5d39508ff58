#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Core/Event.h"
#include "engine/Core/PlayerLoop.h"

namespace Engine {

// Keeps one engine service hooked into a phase of the frame. PlayerLoop::Reset clears the phases; the
// hook notices (its token dies with the dropped listener), so the service can re-hook and drop what it
// kept from the previous run. Main thread only.
class SystemHook {
public:
    // Hooks the call when it is not hooked; true when it was (re)installed by this call.
    bool Ensure(Phase phase, std::function<void()> call) {
        if (!_token.expired()) return false;
        auto token = std::make_shared<char>();
        _token = token;
        _connection = PlayerLoop::Systems(phase).Add([token, call = std::move(call)] { call(); });
        return true;
    }
    bool IsHooked() const { return !_token.expired(); }

private:
    std::weak_ptr<char> _token;
    Connection _connection;
};
}  // namespace Engine
