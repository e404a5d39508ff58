#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/Core/Paths.h"
#include "engine/Platform/LocalizationSettings.h"

namespace ViewTest {

// The source tree's data/ as content, in English.
inline void UseEnglishContent() {
    if (const char* source = std::getenv("VASTREL_SOURCE_DIR"))
        Engine::Paths::SetContentFolder(std::filesystem::path(source) / "data");
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::SetSelectedLocale("en");
}
}  // namespace ViewTest
