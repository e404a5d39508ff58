#pragma once

#include <optional>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Data/Reflector.h"
#include "game/Core/TimeComponents/Timer.h"

namespace Core::TimeComponents {

// Counts _time seconds of scaled frame time from its creation, raises TimerEnded once and then destroys
// its own scene object (at the end of that frame).
class SingleUseTimer : public Engine::Component {
public:
    // Takes effect only before the creation step, which builds the timer: call it on an inactive object.
    void Init(float time) { _time = time; }
    float TimeLeft() const { return _timer ? _timer->TimeLeft() : _time; }

    Engine::Event<> TimerEnded;

    std::string_view TypeName() const override { return "SingleUseTimer"; }

    void Reflect(Engine::Reflector& r) override {
        Component::Reflect(r);
        r("_time", _time);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void CleanUp();

    float _time = 1;
    std::optional<Timer> _timer;
    Engine::Connection _completion;
};
}  // namespace Core::TimeComponents
