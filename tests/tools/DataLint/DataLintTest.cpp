/*
 * Reads the content in two ways: through the engine's loaders for assets, templates and scenes,
 * whose error lists must stay empty, and as plain JSON to find the art paths and scene names
 * inside it. The fixture registers the types and clears the shared engine state around each test,
 * so errors of one test do not reach the next. The plain walks count what they checked, since
 * finding nothing would otherwise pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

// Gives the file names without extension of the JSON files directly in scenes/, leaving out
// build.json, which is the list and not a scene. They are sorted because directory order is
// unspecified. A missing folder gives an empty list.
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

// Calls `visit` with every JSON file of resources/ and scenes/ and its path under data/.
void VisitDataFiles(const std::function<void(const nlohmann::json&, const std::string&)>& visit) {
    const std::filesystem::path root = Engine::Paths::ContentFolder();
    for (const char* folder : {"resources", "scenes"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // With exceptions off, broken JSON comes back as a discarded value, so the failure can
            // name the file. The ASSERT then leaves this function, and the files after it are not
            // visited.
            nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(json.is_discarded()) << entry.path();
            visit(json, std::filesystem::relative(entry.path(), root).string());
        }
    }
}

class DataLint : public ::testing::Test {
protected:
    void SetUp() override {
        // Loading looks types up by name, so they are registered before anything is read.
        Game::RegisterAllTypes();
        std::random_device seed;
        // A random folder under the system's temporary path keeps whatever the engine writes
        // during a test apart from real data and from other runs.
        _dataFolder = std::filesystem::temp_directory_path() / ("vastrel-lint-" + std::to_string(seed()));
        Engine::Paths::SetDataFolder(_dataFolder);
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Engine::Resources::UnloadAll();
        // The error list is shared by the whole process; old entries would fail a test that did
        // nothing wrong.
        Engine::Resources::ClearErrors();
    }
    void TearDown() override {
        Engine::PlayerLoop::Reset();
        Engine::Resources::UnloadAll();
        Engine::Resources::ClearErrors();
        // Removing a folder that was never created is no error, so tests that write nothing end
        // cleanly too.
        std::filesystem::remove_all(_dataFolder);
    }

private:
    std::filesystem::path _dataFolder;
};

TEST_F(DataLint, EveryAssetLoadsWithoutErrors) {
    std::vector<std::string> paths = Engine::Resources::AssetPaths();
    for (const std::string& path : paths) EXPECT_NE(Engine::Resources::LoadObject(path), nullptr) << path;
    // An object can come back and still have left an error behind, so both are checked.
    EXPECT_TRUE(Engine::Resources::Errors().empty()) << Join(Engine::Resources::Errors());
}

TEST_F(DataLint, EveryTemplateBuildsWithoutErrors) {
    for (const std::string& path : Engine::Templates::Paths()) {
        // Check returns the template's own errors; the shared list after the loop adds those from
        // resources loaded along the way.
        std::vector<std::string> errors = Engine::Templates::Check(path);
        EXPECT_TRUE(errors.empty()) << Join(errors);
    }
    EXPECT_TRUE(Engine::Resources::Errors().empty()) << Join(Engine::Resources::Errors());
}

TEST_F(DataLint, EverySceneBuildsWithoutErrors) {
    for (const std::string& name : SceneNames()) {
        // The scene is built but not committed, so the active scene stays as it is and each name
        // is checked on its own.
        auto staged = Engine::SceneFile::Stage(name);
        EXPECT_TRUE(staged->Ok()) << Join(staged->Errors());
    }
    EXPECT_TRUE(Engine::Resources::Errors().empty()) << Join(Engine::Resources::Errors());
}

// Art is named by its path under data/ and loaded only when first shown, so a wrong path would surface late.
TEST_F(DataLint, EveryArtPathNamedByDataExists) {
    const std::filesystem::path root = Engine::Paths::ContentFolder();
    int checked = 0;
    // Held in a std::function so that the lambda can call itself by name for nested values.
    std::function<void(const nlohmann::json&, const std::string&)> visit = [&](const nlohmann::json& value,
                                                                                const std::string& file) {
        if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            // Searching back from position 0 tests the start only: "art/fx/a.png" is checked,
            // "start/a.png" is not.
            if (text.rfind("art/", 0) != 0) return;
            ++checked;
            EXPECT_TRUE(std::filesystem::is_regular_file(root / text)) << file << " names missing art " << text;
        } else if (value.is_structured()) {
            // Looping over an object gives its values, so keys are not taken for paths.
            for (const auto& item : value) visit(item, file);
        }
    };
    VisitDataFiles(visit);
    EXPECT_GT(checked, 0);
}

TEST_F(DataLint, BuildListNamesSceneFilesThatExist) {
    // Reads the list again so that the check does not depend on what an earlier test left loaded.
    Engine::SceneManager::ReloadBuildList();
    const auto& build = Engine::SceneManager::BuildScenes();
    EXPECT_FALSE(build.empty()) << "scenes/build.json lists no scene";
    std::vector<std::string> existing = SceneNames();
    // Without scene files each listed name would fail, so the test is skipped instead.
    if (existing.empty()) GTEST_SKIP() << "no scene files yet";
    for (const std::string& name : build)
        EXPECT_NE(std::find(existing.begin(), existing.end(), name), existing.end())
            << "scenes/build.json names '" << name << "', which has no file";
}

// A scene named by a button or the loader but missing from the build list would fail only when tapped.
TEST_F(DataLint, EverySceneNamedByDataIsInTheBuildList) {
    Engine::SceneManager::ReloadBuildList();
    const auto& build = Engine::SceneManager::BuildScenes();
    int checked = 0;
    auto expect = [&](const nlohmann::json& name, const std::string& file) {
        ++checked;
        // Leaves only this lambda, so the walk goes on. It also keeps get<std::string>() below
        // from throwing on a value that is not a string.
        ASSERT_TRUE(name.is_string()) << file << " names a scene with " << name.dump();
        EXPECT_NE(std::find(build.begin(), build.end(), name.get<std::string>()), build.end())
            << file << " names scene '" << name.get<std::string>()
            << "', which scenes/build.json does not list";
    };
    std::function<void(const nlohmann::json&, const std::string&)> visit = [&](const nlohmann::json& value,
                                                                               const std::string& file) {
        if (value.is_object()) {
            // A missing _mode counts as 1. An object with a SceneName and _mode 0 is passed over,
            // so its name may be absent from the list.
            if (value.contains("SceneName") && value.value("_mode", 1) == 1) expect(value["SceneName"], file);
            if (value.contains("_sceneLoadPerStep") && value["_sceneLoadPerStep"].is_array())
                for (const auto& step : value["_sceneLoadPerStep"])
                    expect(step.value("Value", nlohmann::json()), file);
        }
        // Also goes into objects that matched above, because they can hold further scene names
        // deeper down.
        if (value.is_structured())
            for (const auto& item : value) visit(item, file);
    };
    VisitDataFiles(visit);
    EXPECT_GT(checked, 0);
}
}  // namespace
