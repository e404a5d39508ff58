#pragma once

#include <optional>
#include <string>

#include "engine/Data/Reflector.h"
#include "engine/Data/ScriptableObject.h"

namespace MemorySaveSystem {

// How much the save store logs; the data asset at "Memory/Memory settings", owned by Resources.
class MemorySettings : public Engine::ScriptableObject {
public:
    enum class DebugMode { None = 0, Defualt = 1, Deep = 2 };

    static inline const std::string RESOURCES_PATH = "Memory/";
    static inline const std::string PRESETS_RESOURSES_PATH = "Resources/Memory/";
    static inline const std::string FILE_NAME = "Memory settings";
    static inline const std::string RESOURCES_NAME = "Memory/Memory settings";

    // The asset; null when it is missing (the store then logs nothing, and Resources reports it once).
    static const MemorySettings* Instance();
    DebugMode DebugModeValue() const { return _debugMode; }

    // The level the store logs at, read at each log point; a test may pin it.
    static DebugMode CurrentLevel();
    static void OverrideLevelForTests(std::optional<DebugMode> level);

    static void RegisterTypes();
    void Reflect(Engine::Reflector& reflector) override {
        ScriptableObject::Reflect(reflector);
        reflector("_debugMode", _debugMode);
    }
    std::string_view TypeName() const override { return "MemorySettings"; }

private:
    DebugMode _debugMode = DebugMode::None;
};
}  // namespace MemorySaveSystem
