#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Task.h"
#include "engine/Data/Reflector.h"
#include "libs/QuovarExtentions/Range.h"

namespace Core::RandomTimeTimer {

// Raises _ended once, a random real time (drawn from _time, in seconds) after its creation. Disabling the
// component does not stop the wait; destroying it does, so the event never reaches listeners that went
// with the scene.
class RandomTimer : public Engine::Component {
public:
    Engine::EditorEvent<>& Ended() { return _ended; }

    std::string_view TypeName() const override { return "RandomTimer"; }

    void Reflect(Engine::Reflector& r) override {
        Component::Reflect(r);
        r("_time", _time)("_ended", _ended);
    }

protected:
    void Awake() override;

private:
    Engine::Task Wait(int milliseconds);

    QuovarExtentions::Range _time{5, 35};
    Engine::EditorEvent<> _ended;
};
}  // namespace Core::RandomTimeTimer
