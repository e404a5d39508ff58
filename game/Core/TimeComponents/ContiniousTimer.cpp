#include "game/Core/TimeComponents/ContiniousTimer.h"

#include "engine/Core/Time.h"

namespace Core::TimeComponents {
void ContiniousTimer::Awake() {
    _timer.emplace(time);
    _completion = _timer->OnComplete().Add([this] { timerEnded.Invoke(); });
}

void ContiniousTimer::OnEnable() {
    if (_resetOnEnable) Reset();
}

void ContiniousTimer::OnDisable() { _timerDisabled.Invoke(); }

void ContiniousTimer::Update() { _timer->UpdateTime(Engine::Time::DeltaTime()); }

void ContiniousTimer::Reset() {
    // Before the creation step there is no timer yet; the reset event still tells its listeners.
    if (_timer) _timer->Reset();
    _timerReset.Invoke();
}
}  // namespace Core::TimeComponents
