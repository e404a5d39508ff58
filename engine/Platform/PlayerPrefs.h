#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// The preference store: floats, ints and strings by key in "prefs.json" in the data folder. Loaded on
// first use (again when the data folder changes); changes are written at the end of the frame, when the
// application pauses or quits, and by Save. A key holds one type; reading it as another gives the default.
// Main thread only.
class PlayerPrefs {
public:
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes pending changes now; false when the file cannot be written.
    static bool Save();
    // Drops unsaved changes and reads the file again.
    static void Reload();
    static std::filesystem::path FilePath();
};
}  // namespace Engine
