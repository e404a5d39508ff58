#include "game/Core/RandomTimeTimer/RandomTimer.h"

namespace Core::RandomTimeTimer {
void RandomTimer::Awake() {
    // A task owned by the component, not a coroutine: it outlives a disable but not a destroy.
    Engine::Tasks::Run(*this, Wait(static_cast<int>(_time.RandomValue() * 1000)));
}

Engine::Task RandomTimer::Wait(int milliseconds) {
    co_await Engine::Delay(milliseconds);
    _ended.Invoke();
}
}  // namespace Core::RandomTimeTimer
