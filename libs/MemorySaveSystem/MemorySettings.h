#pragma once

#include <optional>
#include <string>

namespace MemorySaveSystem {

// How much the save store logs; a data asset at "Memory/Memory settings".
class MemorySettings {
public:
    enum class DebugMode { None = 0, Defualt = 1, Deep = 2 };

    static inline const std::string RESOURCES_PATH = "Memory/";
    static inline const std::string PRESETS_RESOURSES_PATH = "Resources/Memory/";
    static inline const std::string FILE_NAME = "Memory settings";
    static inline const std::string RESOURCES_NAME = "Memory/Memory settings";

    // The asset as it is now; null when it is missing (the store then logs nothing).
    static const MemorySettings* Instance();
    DebugMode DebugModeValue() const { return _debugMode; }

    // The level the store logs at: the asset's, or None without one; a test may pin it.
    static DebugMode CurrentLevel();
    static void OverrideLevelForTests(std::optional<DebugMode> level);

    DebugMode _debugMode = DebugMode::None;
};
}  // namespace MemorySaveSystem
