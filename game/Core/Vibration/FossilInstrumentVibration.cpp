/*
 * Listens to an instrument box and turns each used or tried instrument into one pulse on the
 * vibration backend. Both events end in Vibrate, which reads the strength setting anew each time,
 * so a changed setting applies from the next use.
 */
#include "game/Core/Vibration/FossilInstrumentVibration.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "game/Core/Vibration/VibrationFactory.h"
#include "game/Core/Vibration/VibrationSettings.h"

namespace Core::Vibration {
using FossilInstruments::InstrumentTriedUseData;
using FossilInstruments::InstrumentUsedData;

void FossilInstrumentVibration::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_instrumentBox", _instrumentBox);
}

int64_t FossilInstrumentVibration::PulseLength(int64_t duration, float strength) {
    // The negated comparison also catches a NaN strength, which must not reach the integer cast.
    if (!(strength > 0) || duration <= 0) return 0;
    // A duration of 50 at strength 0.5 gives 25; 1 at 0.3 rounds to 0 and is lifted to 1. A
    // strength above 1 counts as 1.
    double scaled = std::round(static_cast<double>(duration) * std::min(strength, 1.0f));
    return std::max<int64_t>(1, static_cast<int64_t>(scaled));
}

void FossilInstrumentVibration::Awake() {
    // The backend must be registered before this runs: the pointer is not fetched again, so a
    // later registration would leave this component on the null backend.
    _vibration = &VibrationFactory::Vibrate();
}

void FossilInstrumentVibration::OnEnable() {
    FossilInstruments::FossilInstrumentBox* box = _instrumentBox.Get();
    if (box == nullptr) {
        Engine::Log::Error("You didn't pass instrument box to " + GetGameObject().GetName(), this);
        return;
    }
    _connections +=
        box->InstrumentUsed().Add([this](const InstrumentUsedData& d) { Vibrate(d.UsedInstrument()); });
    _connections += box->InstrumentTriedUse().Add(
        [this](const InstrumentTriedUseData& d) { Vibrate(d.UsedInstrument()); });
}

void FossilInstrumentVibration::OnDisable() {
    _connections.Clear();
}

void FossilInstrumentVibration::Vibrate(const FossilInstruments::FossilInstrument* instrument) {
    if (instrument == nullptr || instrument->Data() == nullptr) return;
    float strength = VibrationSettings::Value();
    if (strength == 0) return;
    int64_t length = PulseLength(instrument->Data()->VibrationDuration(), strength);
    if (length > 0 && _vibration != nullptr) _vibration->Vibrate(length);
}
}  // namespace Core::Vibration
