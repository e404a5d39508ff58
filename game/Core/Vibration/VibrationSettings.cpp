/*
 * Reads and writes the strength directly in PlayerPrefs with no cached copy, so readers see a
 * change at once.
 */
#include "game/Core/Vibration/VibrationSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/Platform/PlayerPrefs.h"

namespace Core::Vibration {

float VibrationSettings::Value() {
    if (!Engine::PlayerPrefs::HasKey(SETTINGS_KEY)) Engine::PlayerPrefs::SetFloat(SETTINGS_KEY, 1);
    return Engine::PlayerPrefs::GetFloat(SETTINGS_KEY, 1);
}

void VibrationSettings::SetValue(float value) {
    // NaN is tested first because the comparisons inside clamp are false for it and would let it
    // through.
    Engine::PlayerPrefs::SetFloat(SETTINGS_KEY, std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f));
}
}  // namespace Core::Vibration
