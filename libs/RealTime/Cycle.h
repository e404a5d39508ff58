#pragma once

#include <string>

#include "engine/Core/Event.h"
#include "engine/Core/Task.h"
#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/ScriptableObject.h"
#include "libs/MemorySaveSystem/INeedInitAfterLoad.h"

namespace RealTimeSystem {

// A data asset that counts whole real-time intervals since its last trigger, across runs. It starts
// after the first scene has loaded and checks once a second while the application plays.
class Cycle : public Engine::ScriptableObject, public QuovarExtentions::INeedInitAfterLoad {
public:
    static inline const std::string SAVE_PRFIX = "CYCLE_SAVE:";

    struct TriggeredData {
        int Count = 0;
    };
    struct SaveData {
        std::string LastTrigger;
        template <class V>
        void Reflect(V& v) {
            v("LastTrigger", LastTrigger);
        }
    };

    std::string SaveKey() const { return SAVE_PRFIX + GetName(); }
    Engine::Event<TriggeredData>& Triggered() { return _triggered; }

    void AfterLoad() override;
    // Triggers when strictly more than one interval has passed; the rest beyond whole intervals is
    // dropped, so the next interval counts from this check.
    void Check();

    void Reflect(Engine::Reflector& reflector) override {
        ScriptableObject::Reflect(reflector);
        reflector("_secondsInterval", _secondsInterval);
        reflector("_minutesInterval", _minutesInterval);
        reflector("_hoursInterval", _hoursInterval);
        reflector("_daysInterval", _daysInterval);
        reflector("_workInRealTime", _workInRealTime);
    }
    std::string_view TypeName() const override { return "Cycle"; }

    float _secondsInterval = 0;
    float _minutesInterval = 0;
    float _hoursInterval = 0;
    float _daysInterval = 0;
    bool _workInRealTime = true;

protected:
    std::vector<std::string> SaveKeys() const override { return {SaveKey()}; }

private:
    void SaveAction();
    Engine::Task Poll();

    float _cycleInterval = 0;
    Engine::WallClock::TimePoint _lastTrigger{};
    Engine::Event<TriggeredData> _triggered;
};
}  // namespace RealTimeSystem
