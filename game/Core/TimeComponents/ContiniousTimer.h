#pragma once

#include <optional>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Data/Reflector.h"
#include "game/Core/TimeComponents/Timer.h"

namespace Core::TimeComponents {

// Runs a Timer of `time` seconds on scaled frame time from its creation and raises timerEnded once when
// it runs out; it then stays ended until Reset (called from code, from the editor, or on enable when
// _resetOnEnable is set).
class ContiniousTimer : public Engine::Component {
public:
    // The timer's reset, then _timerReset.
    void Reset();

    Engine::EditorEvent<>& TimerEnded() { return timerEnded; }
    Engine::EditorEvent<>& TimerReset() { return _timerReset; }
    Engine::EditorEvent<>& TimerDisabled() { return _timerDisabled; }
    // Null before the component's creation step.
    const Timer* GetTimer() const { return _timer ? &*_timer : nullptr; }

    std::string_view TypeName() const override { return "ContiniousTimer"; }

    void Reflect(Engine::Reflector& r) override {
        Component::Reflect(r);
        r("timerEnded", timerEnded)("_timerReset", _timerReset)("_timerDisabled", _timerDisabled)("time", time)(
            "_resetOnEnable", _resetOnEnable);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::EditorEvent<> timerEnded;
    Engine::EditorEvent<> _timerReset;
    Engine::EditorEvent<> _timerDisabled;
    float time = 1;
    bool _resetOnEnable = false;
    std::optional<Timer> _timer;
    Engine::Connection _completion;
};
}  // namespace Core::TimeComponents
