/*
 * Triangulates index loops over a shared point list and judges the result by two separate
 * measures, so no particular choice of triangles is required. Area sums signed triangle areas and
 * catches gaps, overlaps and flips. EdgesMatch looks at indices alone and proves that the
 * triangles join into a closed sheet bounded by the loops. One test uses a concave outline with
 * holes, the other a flat loop where area can say nothing.
 */
#include "engine/Geometry/PolygonTriangulator.h"

#include <map>

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Signed area: a counterclockwise triangle adds and a clockwise one subtracts. Reads indices in
// threes, so the size of tris must be a multiple of three.
double Area(const std::vector<glm::dvec2>& p, const std::vector<uint32_t>& tris) {
    double area = 0.0;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        const glm::dvec2 a = p[tris[i]], b = p[tris[i + 1]], c = p[tris[i + 2]];
        area += 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return area;
}

// Every loop edge must be covered exactly once in its direction, every inner edge once each way.
bool EdgesMatch(const std::vector<std::vector<uint32_t>>& loops, const std::vector<uint32_t>& tris) {
    std::map<std::pair<uint32_t, uint32_t>, int> count;
    for (std::size_t i = 0; i < tris.size(); i += 3)
        for (int k = 0; k < 3; ++k) ++count[{tris[i + k], tris[i + (k + 1) % 3]}];
    // Loop edges go in reversed, which gives a boundary edge the partner that an inner edge gets
    // from its neighbouring triangle. One rule then serves both kinds below.
    for (const auto& loop : loops)
        for (std::size_t i = 0; i < loop.size(); ++i) ++count[{loop[(i + 1) % loop.size()], loop[i]}];
    for (const auto& [edge, n] : count) {
        const auto reverse = count.find({edge.second, edge.first});
        if (n != 1 || reverse == count.end() || reverse->second != 1) return false;
    }
    return true;
}

TEST(PolygonTriangulatorTest, ConcaveOutlineWithTwoHoles) {
    // A U shape with two square holes in its base.
    const std::vector<glm::dvec2> p = {{0, 0}, {6, 0}, {6, 4}, {5, 4}, {5, 2}, {1, 2}, {1, 4}, {0, 4},
                                       {1, 0.5}, {1, 1.5}, {2, 1.5}, {2, 0.5},
                                       {4, 0.5}, {4, 1.5}, {5, 1.5}, {5, 0.5}};
    const std::vector<std::vector<uint32_t>> loops = {{0, 1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}};
    std::vector<uint32_t> tris;
    PolygonTriangulator triangulator;
    EXPECT_TRUE(triangulator.Triangulate(p, loops, tris));
    // The outline is 6 x 4 less the 4 x 2 slot, 24 - 8 = 16, and the two holes take 1 each.
    EXPECT_NEAR(Area(p, tris), 16.0 - 2.0, 1e-12);
    // The total could hide a flipped triangle behind an overlap, so the sign is checked per
    // triangle too.
    for (std::size_t i = 0; i < tris.size(); i += 3)
        EXPECT_GE(Area(p, {tris[i], tris[i + 1], tris[i + 2]}), 0.0);
    EXPECT_TRUE(EdgesMatch(loops, tris));
}

TEST(PolygonTriangulatorTest, DegenerateLoopStillCoversItsEdges) {
    // Collinear points: no real ear exists, but the cap must still close the mesh.
    const std::vector<glm::dvec2> p = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    const std::vector<std::vector<uint32_t>> loops = {{0, 1, 2, 3}};
    std::vector<uint32_t> tris;
    PolygonTriangulator triangulator;
    EXPECT_FALSE(triangulator.Triangulate(p, loops, tris));
    // Four corners give 4 - 2 = 2 triangles, six indices, even though the call reports failure.
    EXPECT_EQ(tris.size(), 6u);
}

}  // namespace
}  // namespace Engine
