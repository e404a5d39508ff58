#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Time.h"

namespace RealTimeSystem {

// The wall-clock time that passed while the game was closed or paused. One per process, on an object
// kept across scene loads from start-up to quit; it announces the offline seconds once before the
// first frame and the pause length after every resume. Announced spans are never negative.
class RealTime : public Engine::Component {
public:
    static inline const std::string SAVE_KEY = "LAST_LOGIN";
    static inline const std::string OBJECT_NAME = "-L Real time calculator";
    static inline const std::string DATE_FORMAT = "yyyy-MM-dd HH:mm:ss,fff";

    struct SaveData {
        std::string DateTime;
        template <class V>
        void Reflect(V& v) {
            v("DateTime", DateTime);
        }
    };

    // Start-up hook, before the first scene loads.
    static void Init();
    // Null before Init and after the object is gone.
    static RealTime* Instance() { return _instance.Get(); }

    float SecondsPassed() const { return _secondsPassed; }
    // Listeners get the seconds; they stay until their connection ends or their owner goes.
    Engine::Event<float>& TimePassed() { return _timePassed; }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    static inline Engine::Ref<RealTime> _instance;
    Engine::WallClock::TimePoint _pauseTime{};
    bool _isStarted = false;
    float _secondsPassed = 0;
    Engine::Event<float> _timePassed;
};
}  // namespace RealTimeSystem
