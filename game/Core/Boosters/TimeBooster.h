#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/Boosters/BoosterInfo.h"
#include "game/Core/Boosters/BoosterInformator.h"
#include "game/Core/TimeComponents/Timer.h"

namespace Core::Boosters {

// A booster that runs for its duration once used and then ends by destroying its object, whose effect
// components undo their change as they are disabled. It lies idle (disabled, not counting) until Use.
class TimeBooster final : public Engine::Component {
public:
    BoosterInfo* Info() const { return _info.Get(); }
    float Duration() const { return _duration; }
    bool Unique() const { return _unique; }
    bool IsRunning() const { return _isUsed && !_finished; }
    float TimeLeft() const { return _timer ? _timer->TimeLeft() : _duration; }
    Engine::EditorEvent<TimeBooster*>& Used() { return _used; }
    Engine::EditorEvent<TimeBooster*>& Ended() { return _ended; }
    // Raised when the booster's object is destroyed, ended or not (a scene change ends none).
    Engine::Event<TimeBooster*>& Destroyed() { return _destroyed; }

    void Use();
    void Init(BoosterInfo* info) { _info = info; }
    // Ends the booster: its end event, then its object is destroyed. Once only.
    void Destroy();
    void OnTimeOut() { Destroy(); }

    void Setup(BoosterInfo* info, BoosterInformator* informator, float duration, bool unique);
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "TimeBooster"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MakeTimer();

    Engine::Ref<BoosterInfo> _info;
    Engine::EditorEvent<TimeBooster*> _used;
    Engine::EditorEvent<TimeBooster*> _ended;
    float _duration = 1;
    bool _unique = true;
    Engine::Ref<BoosterInformator> _informator;
    std::unique_ptr<TimeComponents::Timer> _timer;
    Engine::Connection _timeOut;
    Engine::Event<TimeBooster*> _destroyed;
    bool _isUsed = false;
    bool _finished = false;
};
}  // namespace Core::Boosters
