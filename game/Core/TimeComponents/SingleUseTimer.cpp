/*
 * Feeds frame time to a Timer whose completion, raised from inside Update, runs CleanUp.
 */
#include "game/Core/TimeComponents/SingleUseTimer.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"

namespace Core::TimeComponents {
void SingleUseTimer::Awake() {
    _timer.emplace(_time);
    _completion = _timer->OnComplete().Add([this] { CleanUp(); });
}

void SingleUseTimer::Update() { _timer->UpdateTime(Engine::Time::DeltaTime()); }

void SingleUseTimer::CleanUp() {
    // Raised before the destroy request, so listeners run while the scene object is still there.
    TimerEnded.Raise();
    Engine::Destroy(GetGameObject());
}
}  // namespace Core::TimeComponents
