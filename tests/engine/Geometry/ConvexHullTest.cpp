/*
 * Checks ComputeConvexHull, ConvexHullsTouch and ConvexHullDistance on unit cubes, whose volumes
 * and gaps are known by hand. Both tests get their points from CubeCorners, so the offset alone
 * decides the expected answer.
 */
#include "engine/Geometry/ConvexHull.h"

#include <gtest/gtest.h>

#include "engine/Geometry/MeshAnalysis.h"
#include "engine/Geometry/PointInMesh.h"

namespace Engine {
namespace {

// The bits of i pick the x, y and z corner, so i = 5 gives offset + (1, 0, 1).
std::vector<glm::vec3> CubeCorners(glm::vec3 offset) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < 8; ++i) points.push_back(offset + glm::vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1));
    return points;
}

TEST(ConvexHullTest, HullIsClosedOutwardAndDropsInnerPoints) {
    std::vector<glm::vec3> points = CubeCorners({2, 0, 0});
    points.push_back({2.5f, 0.5f, 0.5f});
    points.push_back({2.2f, 0.7f, 0.1f});
    const MeshData hull = ComputeConvexHull(points);
    EXPECT_TRUE(IsClosed(hull));
    EXPECT_NEAR(SignedVolume(hull), 1.0, 1e-5);
    EXPECT_TRUE(PointInMesh(hull).Contains({2.5, 0.5, 0.5}));
    // Three points span no volume, so the result must be an empty mesh.
    EXPECT_TRUE(ComputeConvexHull({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}).Empty());
}

TEST(ConvexHullTest, TouchAtFaceEdgeAndCornerButNotAcrossAGap) {
    struct Case {
        const char* name;
        glm::vec3 offset;
        bool touch;
    };
    const Case cases[] = {
        {"shared face", {1, 0, 0}, true},       {"shared edge", {1, 1, 0}, true},
        {"shared corner", {1, 1, 1}, true},     {"overlapping", {0.5f, 0.2f, 0}, true},
        {"gap of 0.1", {1.1f, 0, 0}, false},    {"corner gap", {1.05f, 1.05f, 1.05f}, false},
    };
    const auto a = CubeCorners({0, 0, 0});
    // The 0.01 tolerance is well under the smallest gap listed: the corner gap is sqrt(3) * 0.05,
    // about 0.087.
    for (const Case& c : cases) EXPECT_EQ(ConvexHullsTouch(a, CubeCorners(c.offset), 0.01), c.touch) << c.name;
    EXPECT_NEAR(ConvexHullDistance(a, CubeCorners({1.1f, 0, 0})), 0.1, 1e-4);
}

}  // namespace
}  // namespace Engine
