#pragma once

#include "engine/Core/Event.h"
#include "game/Core/Health/IHP.h"

namespace View::Health {

// A display of one health value.
class IHealthOutput {
public:
    virtual ~IHealthOutput() = default;
    virtual void SetVisible(bool visible) = 0;
    // Follows the target from now on and shows its values at once.
    virtual void SetTarget(Core::Health::IHP& target) = 0;
    // Stops following; what is shown stays.
    virtual void ClearTarget() = 0;
};

// Where a display is missing.
class NullHealthOutput final : public IHealthOutput {
public:
    void SetVisible(bool) override {}
    void SetTarget(Core::Health::IHP&) override {}
    void ClearTarget() override {}
};

// The followed health of a display. It knows when the health is gone (a struck piece destroyed, a cleaned
// rock replaced), through a connection that expires with the health's events, and then reads as none.
// Subscribe and Unsubscribe switch the display's listeners without letting go of the target.
class HealthTarget {
public:
    using Changed = std::function<void()>;

    Core::Health::IHP* Get() const { return _alive.IsConnected() ? _target : nullptr; }
    void Set(Core::Health::IHP* target);
    void Subscribe(Changed onHealth, Changed onMax);
    void Unsubscribe() { _listeners.Clear(); }

private:
    Core::Health::IHP* _target = nullptr;
    Engine::Connection _alive;
    Engine::ConnectionList _listeners;
};
}  // namespace View::Health
