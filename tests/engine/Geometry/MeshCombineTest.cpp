/*
 * Tests that CombineMeshes merges several placed meshes into one, with one submesh per material.
 * The inputs are small boxes, so the vertex and index counts, positions and total volume can all
 * be predicted.
 */
#include "engine/Geometry/MeshCombine.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/Geometry/MeshAnalysis.h"
#include "tests/engine/Geometry/GeometryFixtures.h"

namespace Engine {
namespace {

constexpr uint64_t kStone = 11, kCut = 22, kFossil = 33;

MeshData TwoSubmeshBox(glm::vec3 lo) {
    MeshData box = GeometryFixtures::Box(lo, lo + glm::vec3(1));
    // Last two faces become the "cut" submesh.
    std::vector<uint32_t> outer = box.Submeshes[0];
    // A box has 36 indices, so the outer submesh gets 24 and the cut submesh 12.
    box.Submeshes = {std::vector<uint32_t>(outer.begin(), outer.end() - 12),
                     std::vector<uint32_t>(outer.end() - 12, outer.end())};
    box.RecalculateNormals();
    return box;
}

TEST(MeshCombineTest, GroupsSubmeshesByMaterialAndSkipsInputs) {
    const MeshData a = TwoSubmeshBox({0, 0, 0});
    const MeshData b = TwoSubmeshBox({0, 0, 0});
    const MeshData fossil = GeometryFixtures::Box({0, 0, 0}, {0.5f, 0.5f, 0.5f});
    const glm::mat4 moveB = glm::translate(glm::mat4(1.0f), glm::vec3(5, 0, 0));
    // The scale applies first, then the move, so corner (1, 0, 0) lands at (-1, 5, 0). Negating
    // one axis turns the winding inside out unless the triangles are reversed.
    const glm::mat4 mirror = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0, 5, 0)), glm::vec3(-1, 1, 1));
    const std::vector<MeshCombineInput> inputs = {
        {&fossil, glm::mat4(1.0f), {kFossil}, false},
        {&a, glm::mat4(1.0f), {kStone, kCut}, false},
        {&b, moveB, {kStone, kCut}, false},
        {&b, glm::mat4(1.0f), {kStone, kCut}, true},
        {nullptr, glm::mat4(1.0f), {kStone}, false},
        {&a, mirror, {kStone, kCut}, false},
    };
    const CombinedMesh combined = CombineMeshes(inputs);
    // Materials are listed in order of first use, so the fossil comes first.
    EXPECT_EQ(combined.Materials, (std::vector<uint64_t>{kFossil, kStone, kCut}));
    ASSERT_EQ(combined.Mesh.Submeshes.size(), 3u);
    // Four of the six inputs count; the skipped one and the null mesh add no vertices.
    EXPECT_EQ(combined.Mesh.VertexCount(), 8u * 4);
    EXPECT_EQ(combined.Mesh.Submeshes[0].size(), 36u);
    EXPECT_EQ(combined.Mesh.Submeshes[1].size(), 3u * 24);
    EXPECT_EQ(combined.Mesh.Submeshes[2].size(), 3u * 12);
    EXPECT_TRUE(combined.Mesh.IsValid());
    // Positions are in the combined space, and the mirrored copy still faces outward.
    EXPECT_EQ(combined.Mesh.Positions[8 + 8], glm::vec3(5, 0, 0));
    // Vertices follow input order: fossil 0 to 7, a 8 to 15, b 16 to 23, then the mirrored copy,
    // whose corner 1 is vertex 25.
    EXPECT_EQ(combined.Mesh.Positions[8 + 8 + 8 + 1], glm::vec3(-1, 5, 0));
    // The fossil adds 0.5 cubed = 0.125 and each box 1. A mirrored copy left inside out would
    // subtract 1 instead.
    EXPECT_NEAR(SignedVolume(combined.Mesh), 0.125 + 3.0, 1e-5);
    EXPECT_TRUE(IsClosed(combined.Mesh, 0.0f));
}

TEST(MeshCombineTest, NothingToMergeGivesAnEmptyMesh) {
    const MeshData a = TwoSubmeshBox({0, 0, 0});
    // The only input is marked as skipped, so its materials must not leave empty submeshes behind.
    const CombinedMesh combined = CombineMeshes({{&a, glm::mat4(1.0f), {kStone, kCut}, true}});
    EXPECT_TRUE(combined.Mesh.Empty());
    EXPECT_TRUE(combined.Mesh.Submeshes.empty());
    EXPECT_TRUE(combined.Materials.empty());
}

}  // namespace
}  // namespace Engine
