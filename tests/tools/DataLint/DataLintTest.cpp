#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Data/Resources.h"
#include "engine/Data/SceneFile.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Setup/GameSetup.h"

// Loads everything under data/ the way the game does and fails on any error or unknown key, so a broken
// asset, template or scene never ships behind a silent default.
namespace {
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    std::filesystem::path folder = Engine::Paths::ContentFolder() / "scenes";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json" && entry.path().stem() != "build")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class DataLint : public ::testing::Test {
protected:
    void SetUp() override {
        Game::RegisterAllTypes();
        std::random_device seed;
        _dataFolder = std::filesystem::temp_directory_path() / ("vastrel-lint-" + std::to_string(seed()));
        Engine::Paths::SetDataFolder(_dataFolder);
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Engine::Resources::UnloadAll();
        Engine::Resources::ClearErrors();
    }
    void TearDown() override {
        Engine::PlayerLoop::Reset();
        Engine::Resources::UnloadAll();
        Engine::Resources::ClearErrors();
        std::filesystem::remove_all(_dataFolder);
    }

private:
    std::filesystem::path _dataFolder;
};

TEST_F(DataLint, EveryAssetLoadsWithoutErrors) {
    std::vector<std::string> paths = Engine::Resources::AssetPaths();
    for (const std::string& path : paths) EXPECT_NE(Engine::Resources::LoadObject(path), nullptr) << path;
    EXPECT_TRUE(Engine::Resources::Errors().empty()) << Join(Engine::Resources::Errors());
}

TEST_F(DataLint, EveryTemplateBuildsWithoutErrors) {
    for (const std::string& path : Engine::Templates::Paths()) {
        std::vector<std::string> errors = Engine::Templates::Check(path);
        EXPECT_TRUE(errors.empty()) << Join(errors);
    }
    EXPECT_TRUE(Engine::Resources::Errors().empty()) << Join(Engine::Resources::Errors());
}

TEST_F(DataLint, EverySceneBuildsWithoutErrors) {
    for (const std::string& name : SceneNames()) {
        auto staged = Engine::SceneFile::Stage(name);
        EXPECT_TRUE(staged->Ok()) << Join(staged->Errors());
    }
    EXPECT_TRUE(Engine::Resources::Errors().empty()) << Join(Engine::Resources::Errors());
}

TEST_F(DataLint, BuildListNamesSceneFilesThatExist) {
    Engine::SceneManager::ReloadBuildList();
    const auto& build = Engine::SceneManager::BuildScenes();
    EXPECT_FALSE(build.empty()) << "scenes/build.json lists no scene";
    std::vector<std::string> existing = SceneNames();
    if (existing.empty()) GTEST_SKIP() << "no scene files yet";
    for (const std::string& name : build)
        EXPECT_NE(std::find(existing.begin(), existing.end(), name), existing.end())
            << "scenes/build.json names '" << name << "', which has no file";
}
}  // namespace
