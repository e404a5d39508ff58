/*
 * Gives the tests of the save store a temporary data folder, an emptied store and a clock that
 * does not run by itself, and puts the global settings back afterwards. The paths, the store, its
 * log level and the player loop are shared by the whole process, so SetUp resets them before a
 * case and TearDown does so again. Helpers read, write and count files in the folder without going
 * through the store.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Data/Resources.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/MemorySettings.h"

namespace MemoryTest {

// A fresh data folder, an empty store and a hand-stepped clock for every case; the store logs file
// events unless a case says otherwise.
class MemoryCase : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        clock = &Engine::PlayerLoop::UseManualClock();
        std::string pattern = (std::filesystem::temp_directory_path() / "vastrel-save-XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs a writable buffer, and pattern holds
        // the real path afterwards. A fatal failure here makes GoogleTest skip the test body.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        previousFolder = Engine::Paths::DataFolder();
        Engine::Paths::SetDataFolder(folder);
        MemorySaveSystem::Memory::ResetForTests();
        MemorySaveSystem::MemorySettings::OverrideLevelForTests(
            MemorySaveSystem::MemorySettings::DebugMode::Defualt);
    }
    void TearDown() override {
        // The loop is reset while the temporary folder is still in force; the folder is deleted
        // last, once the old path is back.
        Engine::PlayerLoop::Reset();
        Engine::Resources::UnloadAll();
        MemorySaveSystem::Memory::ResetForTests();
        // An empty optional lifts the override.
        MemorySaveSystem::MemorySettings::OverrideLevelForTests(std::nullopt);
        Engine::Paths::SetDataFolder(previousFolder);
        std::error_code ec;
        // With an error code, a file that cannot be removed does not throw out of the tear-down.
        std::filesystem::remove_all(folder, ec);
    }

    // Returns the bytes unchanged, and an empty string for a missing file, so a test that must
    // tell the two apart checks that the file exists.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the call returns; earlier content is replaced.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::filesystem::path SavePath() const { return folder / "save.json"; }
    std::filesystem::path BackupPath() const { return folder / "save.json.bak"; }
    // Files of the folder whose names start with the prefix.
    int CountFiles(const std::string& prefix) const {
        // The match is on the beginning of the name alone: "save.json" would count save.json.bak
        // as well.
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) ++count;
        return count;
    }

    std::filesystem::path folder;
    std::filesystem::path previousFolder;
    Engine::ManualClock* clock = nullptr;
    // Captures from the construction of the fixture on, so it includes what SetUp causes to be
    // logged.
    Engine::LogCapture log;
};
}  // namespace MemoryTest
