/*
 * Keeps one vibration backend behind a static accessor and supplies the one that forwards to the
 * engine's haptics. VibrationInit::Init has to run before the first Vibrate() read, or that reader
 * gets the null backend.
 */
#include "game/Core/Vibration/VibrationFactory.h"

#include <algorithm>
#include <limits>

#include "engine/Core/Log.h"
#include "engine/Platform/Haptics.h"

namespace Core::Vibration {
namespace {
// A function-local static is built on first use, so registration does not depend on the
// initialization order of other statics.
std::unique_ptr<IVibration>& Registered() {
    static std::unique_ptr<IVibration> vibrate;
    return vibrate;
}
}  // namespace

void VibrationFactory::Init(std::unique_ptr<IVibration> vibrate) {
    if (Registered() == nullptr) Registered() = std::move(vibrate);
}

IVibration& VibrationFactory::Vibrate() {
    if (Registered() == nullptr) {
        Engine::Log::Error("Vibration is not set!");
        return NullVibrate::Instance();
    }
    return *Registered();
}

void VibrationFactory::ResetForTests() {
    Registered().reset();
}

void DeviceVibration::Vibrate(int64_t milliseconds) {
    if (milliseconds <= 0) return;
    // Capped before narrowing, as a larger count would not fit the int.
    auto ms = static_cast<int>(std::min<int64_t>(milliseconds, std::numeric_limits<int>::max()));
    Engine::Haptics::Current().Vibrate(ms);
}

void VibrationInit::Init() {
    Engine::Haptics::UseDevice();
    VibrationFactory::Init(std::make_unique<DeviceVibration>());
}
}  // namespace Core::Vibration
