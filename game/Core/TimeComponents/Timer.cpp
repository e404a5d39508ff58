/*
 * Counts down by the caller's time steps and raises completion from inside UpdateTime.
 */
#include "game/Core/TimeComponents/Timer.h"

namespace Core::TimeComponents {
void Timer::UpdateTime(float time) {
    if (_ended) return;
    _timeLeft -= time;
    // Exactly 0 is not yet over.
    if (_timeLeft < 0) {
        std::weak_ptr<char> life = _life;
        _onComplete.Raise();
        // The next line writes a member, so a timer deleted by its listener must leave here.
        if (life.expired()) return;
        _ended = true;
    }
}

void Timer::Reset() {
    _ended = false;
    _timeLeft = _maxTime;
}
}  // namespace Core::TimeComponents
