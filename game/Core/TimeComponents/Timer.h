#pragma once

#include <memory>

#include "engine/Core/Event.h"

namespace Core::TimeComponents {

// A countdown that its owner advances. It completes once, when the time left drops below 0, and marks
// itself ended only after the completion listeners have returned: a Reset from inside a listener
// therefore leaves it ended (with the full time back); a Reset afterwards starts it again.
class Timer {
public:
    explicit Timer(float maxTime) : _maxTime(maxTime), _timeLeft(maxTime) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    float Duration() const { return _maxTime; }
    float TimeLeft() const { return _timeLeft; }

    void UpdateTime(float time);
    // Back to running with the full time; raises nothing.
    void Reset();

    Engine::Event<>& OnComplete() { return _onComplete; }

private:
    const float _maxTime;
    bool _ended = false;
    float _timeLeft;
    Engine::Event<> _onComplete;
    // Expires with the timer, so a completion listener may replace or delete the timer it listens to.
    std::shared_ptr<char> _life = std::make_shared<char>();
};
}  // namespace Core::TimeComponents
