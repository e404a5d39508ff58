#include "libs/MemorySaveSystem/MemorySettings.h"

namespace MemorySaveSystem {
namespace {
std::optional<MemorySettings::DebugMode>& Override() {
    static std::optional<MemorySettings::DebugMode> level;
    return level;
}
}  // namespace

const MemorySettings* MemorySettings::Instance() { return nullptr; }

MemorySettings::DebugMode MemorySettings::CurrentLevel() {
    if (Override()) return *Override();
    const MemorySettings* settings = Instance();
    return settings != nullptr ? settings->DebugModeValue() : DebugMode::None;
}

void MemorySettings::OverrideLevelForTests(std::optional<DebugMode> level) { Override() = level; }
}  // namespace MemorySaveSystem
