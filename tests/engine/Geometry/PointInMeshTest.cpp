#include "engine/Geometry/PointInMesh.h"

#include <gtest/gtest.h>

#include "tests/engine/Geometry/GeometryFixtures.h"

namespace Engine {
namespace {

TEST(PointInMeshTest, InsideOutsideAndConcave) {
    struct Case {
        const char* name;
        glm::dvec3 point;
        bool inside;
    };
    const PointInMesh l(GeometryFixtures::LBlock());
    const Case lCases[] = {
        {"lower arm", {1.5, 0.5, 0.5}, true},
        {"left arm", {0.5, 1.5, 0.5}, true},
        {"corner square", {0.5, 0.5, 0.5}, true},
        {"in the notch", {1.5, 1.5, 0.5}, false},
        {"below", {0.5, 0.5, -0.5}, false},
        {"far away", {50, 50, 50}, false},
        // The +x ray from here runs along the top of the lower arm's face plane y = 1 through vertices.
        {"ray through vertices", {0.5, 1.0, 0.5}, true},
    };
    for (const Case& c : lCases) EXPECT_EQ(l.Contains(c.point), c.inside) << c.name;

    // From the centre the ray leaves through the diagonal edge of the face x = 1; counted once, not twice.
    const PointInMesh cube(GeometryFixtures::Box({0, 0, 0}, {1, 1, 1}));
    EXPECT_EQ(cube.Winding({0.5, 0.5, 0.5}), 1);
    EXPECT_EQ(cube.Winding({-0.5, 0.5, 0.5}), 0);
    EXPECT_EQ(cube.Winding({0.5, 0.0, 0.0}), cube.Winding({0.5, 1e-9, 1e-9}));

    const MeshData rock = GeometryFixtures::NoisyRock(3, 0.45f, 0.6f);
    const PointInMesh rockTest(rock);
    EXPECT_TRUE(rockTest.Contains({0, 0, 0}));
    EXPECT_FALSE(rockTest.Contains({0.45, 0.09, 0.045}));  // in the dent
    EXPECT_FALSE(rockTest.Contains({0.0, 0.8, 0.0}));
    EXPECT_TRUE(IsPointInMesh(rock, {0.1f, 0.1f, 0.1f}));
}

}  // namespace
}  // namespace Engine
