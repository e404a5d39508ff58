#pragma once

#include <string>

namespace Core::Vibration {

// The haptics strength in [0, 1], kept in the preference store (not the save file), 1 until changed.
class VibrationSettings {
public:
    static inline const std::string SETTINGS_KEY = "VIBRATION_SETTINGS";
    // The first read on a device stores the default.
    static float Value();
    // Clamped to [0, 1]; NaN counts as 0.
    static void SetValue(float value);
};
}  // namespace Core::Vibration
