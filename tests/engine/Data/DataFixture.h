/*
 * Points the engine at a new temporary content folder for each test and puts the old one back
 * afterwards. SetUp and TearDown both clear the player loop, the loaded resources and the error
 * list, because that state is shared by the whole process. Tests fill the folder through Write and
 * WriteAsset.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Data/Resources.h"

namespace EngineTest {

// A fresh content folder per test, with helpers to write asset, template and scene files into it.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Engine::Resources::UnloadAll();
        Engine::Resources::ClearErrors();
        // The content folder is a global setting, so it is remembered here for TearDown.
        _previous = Engine::Paths::ContentFolder();
        std::random_device seed;
        // The random number keeps test processes that run side by side out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("vastrel-data-" + std::to_string(seed()));
        std::filesystem::create_directories(root);
        Engine::Paths::SetContentFolder(root);
    }
    void TearDown() override {
        Engine::PlayerLoop::Reset();
        Engine::Resources::UnloadAll();
        Engine::Resources::ClearErrors();
        Engine::Paths::SetContentFolder(_previous);
        std::filesystem::remove_all(root);
    }

    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps line ends as given on every platform. The temporary stream closes at
        // the end of the statement, so the file is complete when Write returns.
        std::ofstream(file, std::ios::binary) << text;
    }
    // Takes the path without folder or extension: "a/b" becomes "resources/a/b.json".
    void WriteAsset(const std::string& path, const std::string& text) { Write("resources/" + path + ".json", text); }

    std::filesystem::path root;

private:
    std::filesystem::path _previous;
};
}  // namespace EngineTest
