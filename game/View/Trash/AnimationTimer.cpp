/*
 * Counts a random wait down each frame, sets the trigger when it runs out and draws the next wait.
 * SetIsPlaying keeps _isPlaying and the timer in step.
 */
#include "game/View/Trash/AnimationTimer.h"

#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"

namespace View::Trash {
void AnimationTimer::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_time", _time)("_animator", _animator)("_triggerParametrName", _triggerParametrName)("_isPlaying",
                                                                                            _isPlaying);
}

void AnimationTimer::Awake() {
    SetIsPlaying(_isPlaying);
}

void AnimationTimer::SetIsPlaying(bool value) {
    float wait = _time.RandomValue();
    // Below zero means no wait, so a draw of -3 becomes 0 and fires on the next Update.
    _animationTimer = value ? (wait < 0 ? 0 : wait) : -1;
    _isPlaying = value;
}

void AnimationTimer::Update() {
    if (!_isPlaying || _animationTimer < 0) return;
    _animationTimer -= Engine::Time::DeltaTime();
    if (_animationTimer > 0) return;
    // The next wait starts from this poke.
    float wait = _time.RandomValue();
    // Overshoot is dropped: with 0.1 s left and a 0.3 s frame, a new wait of 6 starts at 6, not
    // 5.8.
    _animationTimer = wait < 0 ? 0 : wait;
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(_triggerParametrName);
}
}  // namespace View::Trash
