/*
 * Resolves how much the store logs: a pinned level wins, otherwise the loaded asset decides, and
 * with no asset the level is None. The pinned level lives for the whole process, until it is set
 * again or cleared with an empty optional.
 */
#include "libs/MemorySaveSystem/MemorySettings.h"

#include "engine/Data/Resources.h"
#include "engine/Data/TypeRegistry.h"

namespace MemorySaveSystem {
namespace {
std::optional<MemorySettings::DebugMode>& Override() {
    static std::optional<MemorySettings::DebugMode> level;
    return level;
}
}  // namespace

void MemorySettings::RegisterTypes() {
    Engine::TypeRegistry::Asset<MemorySettings>("MemorySettings");
}

const MemorySettings* MemorySettings::Instance() {
    // The static's initialiser runs once, so the type is registered ahead of the first load and
    // not again on later calls.
    static const bool registered = (RegisterTypes(), true);
    (void)registered;
    return Engine::Resources::Load<MemorySettings>(RESOURCES_NAME);
}

MemorySettings::DebugMode MemorySettings::CurrentLevel() {
    if (Override()) return *Override();
    const MemorySettings* settings = Instance();
    return settings != nullptr ? settings->DebugModeValue() : DebugMode::None;
}

void MemorySettings::OverrideLevelForTests(std::optional<DebugMode> level) {
    Override() = level;
}
}  // namespace MemorySaveSystem
