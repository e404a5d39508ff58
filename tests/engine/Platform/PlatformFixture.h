/*
 * Gives each platform test its own temporary data folder and resets the static engine state around
 * it, so that no test sees another's files, preferences or locale.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Platform/LocalizationSettings.h"
#include "engine/Platform/PlayerPrefs.h"

namespace EngineTest {

// A fresh data folder per test, content from the source tree's data/, a hand-stepped clock.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        // The random number keeps test processes running at the same time out of each other's
        // folders.
        dataFolder = std::filesystem::temp_directory_path() /
                     ("vastrel-platform-" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(dataFolder);
        Engine::Paths::SetDataFolder(dataFolder);
        if (const char* source = std::getenv("VASTREL_SOURCE_DIR"))
            Engine::Paths::SetContentFolder(std::filesystem::path(source) / "data");
        // Preferences are reloaded once the new folder is set, and before localization is reset,
        // because the chosen locale is stored in them.
        Engine::PlayerPrefs::Reload();
        Engine::LocalizationSettings::Reset();
    }
    void TearDown() override {
        Engine::PlayerLoop::Reset();
        Engine::LocalizationSettings::Reset();
        std::filesystem::remove_all(dataFolder);
    }

    std::filesystem::path dataFolder;
};
}  // namespace EngineTest
