#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace RockTest {

// Builds under root a content folder of the game's own fossil, piece and fracture data (copied from data)
// and art (linked), plus one stone kind, "TestStone" (limestone meshes "test_a" and "test_b"), that the data
// does not have yet.
inline void WriteResource(const std::filesystem::path& root, const std::string& path,
                          const std::string& text) {
    std::filesystem::path file = root / "resources" / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

inline void MakeRockContent(const std::filesystem::path& root, const std::filesystem::path& data) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "resources" / "Prefabs");
    std::filesystem::create_directory_symlink(data / "art", root / "art");
    std::filesystem::copy_file(data / "layers.json", root / "layers.json");
    // Copied, not linked: loading every asset of a folder resolves its files, and a linked folder's files
    // resolve outside the content folder, so such a load would find none.
    for (const char* folder : {"FossilDice", "FossilStats", "FossilRarity", "FossilSounds", "Memory",
                               "SplitBehavior", "StonePieceStats"})
        std::filesystem::copy(data / "resources" / folder, root / "resources" / folder,
                              std::filesystem::copy_options::recursive);
    std::filesystem::copy(data / "resources" / "Prefabs" / "Fossils",
                          root / "resources" / "Prefabs" / "Fossils",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy(data / "resources" / "Prefabs" / "Rocks", root / "resources" / "Prefabs" / "Rocks",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(data / "resources" / "Prefabs" / "ScreenshotTaker.json",
                               root / "resources" / "Prefabs" / "ScreenshotTaker.json");
    WriteResource(root, "StoneGroups/TestGroup", R"({"type": "StoneGroupStats", "baseHealth": 1.5,
        "pieceStats": [{"asset": "StonePieceStats/Limestone"}, {"asset": "StonePieceStats/Flint"}]})");
    WriteResource(root, "StoneStats/TestStone",
                  R"({"type": "StoneStats", "stoneMesh_PREFAB": "Prefabs/Stones/TestStone",
        "groupStats": {"asset": "StoneGroups/TestGroup"}})");
    WriteResource(
        root, "MeshIds/test_a",
        R"({"type": "StoneMeshId", "_id": "test_a", "_mesh": "art/meshes/stones/quarry_limestone_a.obj"})");
    WriteResource(
        root, "MeshIds/test_b",
        R"({"type": "StoneMeshId", "_id": "test_b", "_mesh": "art/meshes/stones/quarry_limestone_b.obj"})");
    WriteResource(root, "Prefabs/Stones/TestStone", R"({"name": "TestStone", "components": [
        {"type": "MeshFilter"}, {"type": "MeshRenderer"},
        {"type": "StoneMesh", "meshFilter": {"ref": "."}, "meshRenderer": {"ref": "."},
         "animationCurve": [[0, 0], [0.05, 1], [0.35, 0]],
         "randomMesheIds": {"_gameObjects": [{"Object": {"asset": "MeshIds/test_a"}, "Weight": 1},
                         {"Object": {"asset": "MeshIds/test_b"}, "Weight": 1}]}}]})");
}
}  // namespace RockTest
