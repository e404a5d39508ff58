#pragma once

#include <memory>

#include "game/Core/Vibration/IVibration.h"

namespace Core::Vibration {

// Holds the device backend for the whole run: the first one registered wins and is never replaced.
class VibrationFactory {
public:
    static void Init(std::unique_ptr<IVibration> vibrate);
    // The registered backend; without one an error is logged (at every read) and the null backend given.
    static IVibration& Vibrate();
    // Tests only: forgets the backend.
    static void ResetForTests();
};

// Reaches the engine's device haptics (SDL rumble where a device has it, else recorded only).
class DeviceVibration final : public IVibration {
public:
    void Vibrate(int64_t milliseconds) override;
};

// The start-up hook that registers the device haptics.
struct VibrationInit {
    static void Init();
};
}  // namespace Core::Vibration
