#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/Core/Vibration/IVibration.h"

namespace Core::Vibration {

// A short vibration on every instrument use, a tap with a broken instrument included. The backend is
// fixed when the component is created.
class FossilInstrumentVibration : public Engine::Component {
public:
    // The length of one pulse for an instrument's duration at a strength: the duration scaled by the
    // strength, at least 1 ms while both are above 0 (cutting a strength of 0.5 to a whole 0 first would
    // make a strength that is on silent).
    static int64_t PulseLength(int64_t duration, float strength);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "FossilInstrumentVibration"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Vibrate(const FossilInstruments::FossilInstrument* instrument);

    Engine::Ref<FossilInstruments::FossilInstrumentBox> _instrumentBox;
    IVibration* _vibration = nullptr;
    Engine::ConnectionList _connections;
};
}  // namespace Core::Vibration
