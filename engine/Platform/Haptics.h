#pragma once

#include <memory>
#include <vector>

namespace Engine {

// Device vibration. The game calls it through its own vibration interface; this is the device side.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    // Vibrates for the time at an amplitude in [0, 1].
    virtual void Vibrate(int milliseconds, float amplitude = 1) = 0;
    virtual bool HasVibrator() const = 0;
};

// No vibrator: remembers what was asked, for tests.
class NullHaptics final : public IHaptics {
public:
    struct Pulse {
        int milliseconds;
        float amplitude;
    };
    void Vibrate(int milliseconds, float amplitude = 1) override { pulses.push_back({milliseconds, amplitude}); }
    bool HasVibrator() const override { return false; }

    std::vector<Pulse> pulses;
};

// Rumble of the first SDL game controller or haptic device that has it; null when none is found.
std::unique_ptr<IHaptics> CreateSdlHaptics();

// The process's haptics: SDL rumble where a device has it, else the null vibration.
class Haptics {
public:
    static IHaptics& Current();
    // Replaces the device (tests install a NullHaptics they keep a pointer to).
    static void Set(std::unique_ptr<IHaptics> haptics);
    // Looks for a rumble device; headless runs keep the null one.
    static void UseDevice();
};
}  // namespace Engine
