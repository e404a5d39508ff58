#pragma once

#include <cstdint>

namespace Core::Vibration {

// The device vibration the game talks to; VibrationFactory holds the one backend of the run.
class IVibration {
public:
    virtual ~IVibration() = default;
    virtual void Vibrate(int64_t milliseconds) = 0;
};

// No vibration at all; what a read without a registered backend gets.
class NullVibrate final : public IVibration {
public:
    static NullVibrate& Instance() {
        static NullVibrate instance;
        return instance;
    }
    void Vibrate(int64_t) override {}
};
}  // namespace Core::Vibration
