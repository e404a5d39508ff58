#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Data/Resources.h"
#include "engine/Render/ArtCache.h"
#include "game/Core/Stone/StoneStats.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"
#include "game/Setup/GameSetup.h"
#include "libs/MemorySaveSystem/Memory.h"

namespace RockTest {

// A content folder of the game's own fossil, piece and fracture data and art, plus one stone kind
// ("TestStone", a limestone mesh cut into 32 by the shared stone settings) that the data does not have yet.
class RockCase : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Game::RegisterAllTypes();
        Engine::Random::InitState(11);
        Core::FossilAndStone::RuntimeFracture::ClearCache();
        previousContent = Engine::Paths::ContentFolder();
        root = std::filesystem::temp_directory_path() / ("vastrel-rocks-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "resources" / "Prefabs");
        const std::filesystem::path data = previousContent;
        std::filesystem::create_directory_symlink(data / "art", root / "art");
        std::filesystem::copy_file(data / "layers.json", root / "layers.json");
        for (const char* folder : {"FossilStats", "FossilRarity", "FossilSounds", "SplitBehavior", "StonePieceStats"})
            std::filesystem::create_directory_symlink(data / "resources" / folder, root / "resources" / folder);
        std::filesystem::create_directory_symlink(data / "resources" / "Prefabs" / "Fossils",
                                                  root / "resources" / "Prefabs" / "Fossils");
        std::filesystem::copy_file(data / "resources" / "Prefabs" / "ScreenshotTaker.json",
                                   root / "resources" / "Prefabs" / "ScreenshotTaker.json");
        Write("StoneGroups/TestGroup", R"({"type": "StoneGroupStats", "baseHealth": 1.5,
            "pieceStats": [{"asset": "StonePieceStats/Limestone"}, {"asset": "StonePieceStats/Flint"}]})");
        Write("StoneStats/TestStone", R"({"type": "StoneStats", "stoneMesh_PREFAB": "Prefabs/Stones/TestStone",
            "groupStats": {"asset": "StoneGroups/TestGroup"}})");
        Write("MeshIds/test_a", R"({"type": "StoneMeshId", "_id": "test_a", "_mesh": "art/meshes/stones/quarry_limestone_a.obj"})");
        Write("MeshIds/test_b", R"({"type": "StoneMeshId", "_id": "test_b", "_mesh": "art/meshes/stones/quarry_limestone_b.obj"})");
        Write("Prefabs/Stones/TestStone", R"({"name": "TestStone", "components": [
            {"type": "MeshFilter"}, {"type": "MeshRenderer"},
            {"type": "StoneMesh", "meshFilter": {"ref": "."}, "meshRenderer": {"ref": "."},
             "animationCurve": [[0, 0], [0.05, 1], [0.35, 0]],
             "randomMesheIds": {"_gameObjects": [{"Object": {"asset": "MeshIds/test_a"}, "Weight": 1},
                                                 {"Object": {"asset": "MeshIds/test_b"}, "Weight": 1}]}}]})");
        Engine::Paths::SetContentFolder(root);
        Engine::ArtCache::Clear();
        MemorySaveSystem::Memory::ResetForTests();
        stone = Core::Stone::StoneStats::LoadFromResources("TestStone");
        ASSERT_NE(stone, nullptr);
    }
    void TearDown() override {
        Engine::PlayerLoop::Reset();
        Engine::Resources::UnloadAll();
        MemorySaveSystem::Memory::ResetForTests();
        Engine::Paths::SetContentFolder(previousContent);
        Engine::ArtCache::Clear();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::path file = root / "resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::filesystem::path previousContent;
    std::filesystem::path root;
    Core::Stone::StoneStats* stone = nullptr;
    Engine::LogCapture log;
};
}  // namespace RockTest
