#include "game/AddsController/EmptyAd/Timer.h"

#include <string>

#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"

namespace Korvath::Add {
void Timer::OnEnable() {
    StartCoroutine(CountDown());
}

Engine::Task Timer::CountDown() {
    float t = static_cast<float>(_timerTime);
    int shown = -1;
    while (t > 0) {
        co_await Engine::NextFrame();
        t -= Engine::Time::UnscaledDeltaTime();
        int whole = static_cast<int>(t);
        if (whole < 0) whole = 0;
        // The label changes once a second; writing it every frame would only redo its layout.
        if (whole != shown && _timerText) {
            shown = whole;
            _timerText->SetText(std::to_string(whole));
        }
    }
}

void Timer::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_timerText", _timerText);
    r("_timerTime", _timerTime);
}
}  // namespace Korvath::Add
