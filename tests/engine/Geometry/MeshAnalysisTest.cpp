/*
 * Tests the volume, centre, bounds and closedness functions on fixtures whose values can be worked
 * out by hand. The other geometry tests lean on SignedVolume and IsClosed, so a failure here can
 * explain failures there.
 */
#include "engine/Geometry/MeshAnalysis.h"

#include <gtest/gtest.h>

#include "tests/engine/Geometry/GeometryFixtures.h"

namespace Engine {
namespace {

void ExpectNear(const glm::dvec3& a, const glm::dvec3& b, double tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(MeshAnalysisTest, VolumeAndCenterOfBoxes) {
    const MeshData unit = GeometryFixtures::Box({0, 0, 0}, {1, 1, 1});
    EXPECT_NEAR(SignedVolume(unit), 1.0, 1e-9);
    ExpectNear(VolumeCenter(unit), {0.5, 0.5, 0.5}, 1e-9);

    const MeshData box = GeometryFixtures::Box({10, -5, 3}, {12, -2, 7});
    // The sides are 2, 3 and 4, which gives 24. The box lies away from the origin, so a result
    // that depended on position would show.
    EXPECT_NEAR(SignedVolume(box), 24.0, 1e-6);
    ExpectNear(VolumeCenter(box), {11, -3.5, 5}, 1e-6);
    const Bounds bounds = ComputeBounds(box);
    EXPECT_EQ(bounds.Min, glm::vec3(10, -5, 3));
    EXPECT_EQ(bounds.Max, glm::vec3(12, -2, 7));
}

TEST(MeshAnalysisTest, VolumeCenterIsTheSolidsNotTheBounds) {
    // The L-block's bounds centre is (1, 1, 0.5); its mass sits toward the filled corner.
    const MeshData l = GeometryFixtures::LBlock();
    EXPECT_NEAR(SignedVolume(l), 3.0, 1e-6);
    // Three unit squares with x centres 0.5, 1.5 and 0.5 average 2.5 / 3 = 5/6, and y works out
    // the same.
    ExpectNear(VolumeCenter(l), {5.0 / 6.0, 5.0 / 6.0, 0.5}, 1e-6);
}

TEST(MeshAnalysisTest, IsClosed) {
    EXPECT_TRUE(IsClosed(GeometryFixtures::Box({0, 0, 0}, {1, 1, 1})));
    EXPECT_TRUE(IsClosed(GeometryFixtures::LBlock()));
    EXPECT_TRUE(IsClosed(GeometryFixtures::NoisyRock(2)));

    MeshData open = GeometryFixtures::Box({0, 0, 0}, {1, 1, 1});
    // Removing the last triangle leaves its three edges with one neighbour each.
    open.Submeshes[0].resize(open.Submeshes[0].size() - 3);
    EXPECT_FALSE(IsClosed(open));

    MeshData flipped = GeometryFixtures::Box({0, 0, 0}, {1, 1, 1});
    // Swapping two corners reverses one triangle, so its edges run the same way as its
    // neighbours'. Closed therefore includes consistent winding.
    std::swap(flipped.Submeshes[0][1], flipped.Submeshes[0][2]);
    EXPECT_FALSE(IsClosed(flipped));

    // Seam-split: every triangle with its own corners, closed only once positions are welded.
    const MeshData box = GeometryFixtures::Box({0, 0, 0}, {1, 1, 1});
    MeshData split;
    split.Submeshes.emplace_back();
    for (uint32_t index : box.Submeshes[0]) {
        split.Submeshes[0].push_back(static_cast<uint32_t>(split.Positions.size()));
        split.Positions.push_back(box.Positions[index] + glm::vec3(1e-7f));
    }
    EXPECT_TRUE(IsClosed(split, 1e-5f));
    // An empty mesh counts as open, although it has no unmatched edge.
    EXPECT_FALSE(IsClosed(MeshData{}));
}

}  // namespace
}  // namespace Engine
