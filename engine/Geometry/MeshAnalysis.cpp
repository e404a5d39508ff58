/*
 * Measures triangle meshes and tests whether they are watertight. The volume functions sum signed
 * tetrahedra spanned by each triangle and the bounds centre, so their results describe a solid
 * when the surface is closed and consistently wound. The closedness test first welds positions,
 * because vertices duplicated along seams would otherwise look like open borders, then matches
 * directed edges. No state is kept between calls.
 */
#include "engine/Geometry/MeshAnalysis.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Engine {

// Positive when the corners run counter-clockwise seen from the side away from the origin:
// (1,0,0), (0,1,0), (0,0,1) gives 1/6. Swapping two corners flips the sign.
double SignedVolumeOfTriangle(const glm::dvec3& p1, const glm::dvec3& p2, const glm::dvec3& p3) {
    return glm::dot(p1, glm::cross(p2, p3)) / 6.0;
}

namespace {

// One or two leftover indices at the end of a submesh are ignored.
template <class F>
void ForEachTriangle(const MeshData& mesh, F&& f) {
    for (const auto& submesh : mesh.Submeshes)
        for (std::size_t i = 0; i + 2 < submesh.size(); i += 3) f(submesh[i], submesh[i + 1], submesh[i + 2]);
}

}  // namespace

double SignedVolume(const MeshData& mesh) {
    // Relative to the bounds centre, so large offsets do not eat the precision.
    const glm::dvec3 origin = ComputeBounds(mesh).Center();
    double volume = 0.0;
    ForEachTriangle(mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
        volume += SignedVolumeOfTriangle(glm::dvec3(mesh.Positions[a]) - origin,
                                         glm::dvec3(mesh.Positions[b]) - origin,
                                         glm::dvec3(mesh.Positions[c]) - origin);
    });
    return volume;
}

glm::dvec3 VolumeCenter(const MeshData& mesh) {
    const glm::dvec3 origin = ComputeBounds(mesh).Center();
    double volume = 0.0;
    glm::dvec3 moment(0.0);
    ForEachTriangle(mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
        const glm::dvec3 pa = glm::dvec3(mesh.Positions[a]) - origin;
        const glm::dvec3 pb = glm::dvec3(mesh.Positions[b]) - origin;
        const glm::dvec3 pc = glm::dvec3(mesh.Positions[c]) - origin;
        const double v = SignedVolumeOfTriangle(pa, pb, pc);
        volume += v;
        // A tetrahedron's centroid is the mean of four corners; the fourth is the origin, zero in
        // these coordinates, hence the 0.25. Inward winding negates both moment and volume, so the
        // quotient is unchanged.
        moment += v * (pa + pb + pc) * 0.25;
    });
    // Flat or empty volumes would divide by almost zero.
    if (std::abs(volume) < 1e-30) return origin;
    return origin + moment / volume;
}

Bounds ComputeBounds(const MeshData& mesh) {
    Bounds bounds;
    for (const auto& p : mesh.Positions) bounds.Encapsulate(p);
    return bounds;
}

// Maps each position to the index of its representative, an earlier point within tolerance or
// itself. Matching is against representatives and does not chain: with tolerance 1, x = 0, 0.9,
// 1.8 gives 0, 0, 2.
std::vector<uint32_t> WeldPositions(const std::vector<glm::vec3>& positions, float tolerance) {
    std::vector<uint32_t> ids(positions.size());
    // Cells as wide as the tolerance keep matches within one cell per axis, so 27 cells cover
    // them; the minimum avoids dividing by zero.
    const double cell = std::max(static_cast<double>(tolerance), 1e-12);
    const auto keyOf = [](int64_t x, int64_t y, int64_t z) {
        return static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^
               static_cast<uint64_t>(z) * 0x165667B19E3779F9ull;
    };
    // Grid cells by key in an open-addressing table; each holds a chain of the representatives in it.
    constexpr uint32_t kEmpty = 0xFFFFFFFFu;
    // A power of two for the mask, and at most half full, so probing always reaches an empty slot.
    std::size_t capacity = 16;
    while (capacity < positions.size() * 2) capacity *= 2;
    const std::size_t mask = capacity - 1;
    std::vector<uint64_t> keys(capacity, 0);
    std::vector<uint32_t> heads(capacity, kEmpty);
    std::vector<uint32_t> next(positions.size(), kEmpty);
    const auto slotOf = [&](uint64_t key) {
        std::size_t i = static_cast<std::size_t>((key ^ (key >> 31)) * 0xBF58476D1CE4E5B9ull >> 17) & mask;
        while (heads[i] != kEmpty && keys[i] != key) i = (i + 1) & mask;
        return i;
    };
    const float tolerance2 = tolerance * tolerance;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const glm::vec3& p = positions[i];
        const int64_t cx = static_cast<int64_t>(std::floor(p.x / cell));
        const int64_t cy = static_cast<int64_t>(std::floor(p.y / cell));
        const int64_t cz = static_cast<int64_t>(std::floor(p.z / cell));
        uint32_t found = static_cast<uint32_t>(i);
        for (int64_t dx = -1; dx <= 1 && found == i; ++dx)
            for (int64_t dy = -1; dy <= 1 && found == i; ++dy)
                for (int64_t dz = -1; dz <= 1 && found == i; ++dz) {
                    for (uint32_t other = heads[slotOf(keyOf(cx + dx, cy + dy, cz + dz))]; other != kEmpty;
                         other = next[other]) {
                        const glm::vec3 d = positions[other] - p;
                        // Cells with colliding keys share a chain harmlessly, as distance decides.
                        if (glm::dot(d, d) <= tolerance2 && other < found) found = other;
                    }
                }
        ids[i] = found;
        if (found == i) {
            const std::size_t slot = slotOf(keyOf(cx, cy, cz));
            keys[slot] = keyOf(cx, cy, cz);
            next[i] = heads[slot];
            heads[slot] = static_cast<uint32_t>(i);
        }
    }
    return ids;
}

// Collapsed triangles are skipped, and a mesh with no others is not closed. Neighbours must
// traverse a shared edge in opposite directions, so a flipped triangle fails.
bool IsClosed(const MeshData& mesh, float tolerance) {
    const std::vector<uint32_t> ids = WeldPositions(mesh.Positions, tolerance);
    std::vector<uint64_t> edges;
    ForEachTriangle(mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
        const uint32_t v[3] = {ids[a], ids[b], ids[c]};
        if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2]) return;
        for (int k = 0; k < 3; ++k) edges.push_back(static_cast<uint64_t>(v[k]) << 32 | v[(k + 1) % 3]);
    });
    if (edges.empty()) return false;
    std::sort(edges.begin(), edges.end());
    // Each directed edge once, and its reverse once.
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (i + 1 < edges.size() && edges[i + 1] == edges[i]) return false;
        // Swapping the halves turns edge 3→7 into 7→3.
        const uint64_t reverse = (edges[i] << 32) | (edges[i] >> 32);
        if (!std::binary_search(edges.begin(), edges.end(), reverse)) return false;
    }
    return true;
}

}  // namespace Engine
