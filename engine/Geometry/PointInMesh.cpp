/*
 * Answers inside queries by summing signed crossings of a +x ray. Such a ray has fixed y and z, so
 * the constructor buckets the triangles on a square y-z grid and Winding looks at a single cell.
 * The grid is flat: cellStart_ holds offsets into cellTriangles_, which holds indices into
 * triangles_. EdgeSign decides whether a triangle is hit, EdgeValue where.
 */
#include "engine/Geometry/PointInMesh.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Sign of the edge function of u->v at q on the y-z plane, with q nudged by (e, e^2) so it is never zero
// unless the edge itself has no extent. Computed from the endpoints in a canonical order so that the two
// triangles sharing an edge always see exactly opposite signs.
int EdgeSign(const glm::dvec3& u, const glm::dvec3& v, double qy, double qz) {
    const bool canonical = u.y < v.y || (u.y == v.y && u.z < v.z);
    const glm::dvec3& s = canonical ? u : v;
    const glm::dvec3& t = canonical ? v : u;
    const double dy = t.y - s.y, dz = t.z - s.z;
    const double e = dy * (qz - s.z) - dz * (qy - s.y);
    int sign = e > 0.0 ? 1 : (e < 0.0 ? -1 : 0);
    if (sign == 0) sign = dz != 0.0 ? (dz > 0.0 ? -1 : 1) : (dy > 0.0 ? 1 : (dy < 0.0 ? -1 : 0));
    return canonical ? sign : -sign;
}

// The plain value without the tie rule, used as an interpolation weight and not to decide a hit.
double EdgeValue(const glm::dvec3& u, const glm::dvec3& v, double qy, double qz) {
    return (v.y - u.y) * (qz - u.z) - (v.z - u.z) * (qy - u.y);
}

}  // namespace

PointInMesh::PointInMesh(const MeshData& mesh) {
    for (const auto& submesh : mesh.Submeshes)
        for (std::size_t i = 0; i + 2 < submesh.size(); i += 3)
            triangles_.push_back({glm::dvec3(mesh.Positions[submesh[i]]), glm::dvec3(mesh.Positions[submesh[i + 1]]),
                                  glm::dvec3(mesh.Positions[submesh[i + 2]])});
    if (triangles_.empty()) return;
    double maxY = -INFINITY, maxZ = -INFINITY;
    minY_ = INFINITY;
    minZ_ = INFINITY;
    for (const auto& t : triangles_) {
        minY_ = std::min({minY_, t.A.y, t.B.y, t.C.y});
        minZ_ = std::min({minZ_, t.A.z, t.B.z, t.C.z});
        maxY = std::max({maxY, t.A.y, t.B.y, t.C.y});
        maxZ = std::max({maxZ, t.A.z, t.B.z, t.C.z});
    }
    // Aims at about two triangles per cell: 800 triangles give sqrt(400) = 20 cells a side, 400 in
    // all. The limit of 64 is reached at 8192 triangles.
    cells_ = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(triangles_.size()) * 0.5)), 1, 64);
    // The floor keeps the cell size above zero for a mesh that is flat in y or z, as it is a
    // divisor below.
    cellY_ = std::max(maxY - minY_, 1e-12) / cells_;
    cellZ_ = std::max(maxZ - minZ_, 1e-12) / cells_;
    const auto cellRange = [&](const Triangle& t, int& y0, int& y1, int& z0, int& z1) {
        // A coordinate on the far border divides to exactly cells_, one past the last cell, and is
        // pulled back into it.
        const auto clampCell = [&](double v) { return std::clamp(static_cast<int>(std::floor(v)), 0, cells_ - 1); };
        y0 = clampCell((std::min({t.A.y, t.B.y, t.C.y}) - minY_) / cellY_);
        y1 = clampCell((std::max({t.A.y, t.B.y, t.C.y}) - minY_) / cellY_);
        z0 = clampCell((std::min({t.A.z, t.B.z, t.C.z}) - minZ_) / cellZ_);
        z1 = clampCell((std::max({t.A.z, t.B.z, t.C.z}) - minZ_) / cellZ_);
    };
    // Counts are stored one slot late so that the running sum yields start offsets: cells with 2,
    // 0 and 3 triangles give 0, 2, 0, 3 and then 0, 2, 2, 5, so the third cell spans 2 to 5.
    std::vector<uint32_t> counts(static_cast<std::size_t>(cells_ * cells_) + 1, 0);
    for (const auto& t : triangles_) {
        int y0, y1, z0, z1;
        cellRange(t, y0, y1, z0, z1);
        for (int y = y0; y <= y1; ++y)
            for (int z = z0; z <= z1; ++z) ++counts[static_cast<std::size_t>(y * cells_ + z) + 1];
    }
    for (std::size_t i = 1; i < counts.size(); ++i) counts[i] += counts[i - 1];
    // Copied before the fill below, which advances counts as write cursors.
    cellStart_ = counts;
    cellTriangles_.resize(counts.back());
    for (uint32_t i = 0; i < triangles_.size(); ++i) {
        int y0, y1, z0, z1;
        cellRange(triangles_[i], y0, y1, z0, z1);
        for (int y = y0; y <= y1; ++y)
            for (int z = z0; z <= z1; ++z) cellTriangles_[counts[static_cast<std::size_t>(y * cells_ + z)]++] = i;
    }
}

int PointInMesh::Winding(const glm::dvec3& point) const {
    if (triangles_.empty()) return 0;
    const double cy = std::floor((point.y - minY_) / cellY_);
    const double cz = std::floor((point.z - minZ_) / cellZ_);
    // Outside the mesh's extent on y-z (a point on the far border still falls in the last cell).
    if (cy < 0 || cz < 0 || cy > cells_ || cz > cells_) return 0;
    const int y = std::clamp(static_cast<int>(cy), 0, cells_ - 1);
    const int z = std::clamp(static_cast<int>(cz), 0, cells_ - 1);
    const std::size_t cell = static_cast<std::size_t>(y * cells_ + z);
    int winding = 0;
    for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
        const Triangle& t = triangles_[cellTriangles_[k]];
        const int sab = EdgeSign(t.A, t.B, point.y, point.z);
        const int sbc = EdgeSign(t.B, t.C, point.y, point.z);
        const int sca = EdgeSign(t.C, t.A, point.y, point.z);
        // The ray passes through the triangle only if all three edges see it on the same side.
        // Zero means an edge without extent in y-z.
        if (sab == 0 || sab != sbc || sbc != sca) continue;
        const double eab = EdgeValue(t.A, t.B, point.y, point.z);
        const double ebc = EdgeValue(t.B, t.C, point.y, point.z);
        const double eca = EdgeValue(t.C, t.A, point.y, point.z);
        const double det = eab + ebc + eca;
        if (det == 0.0) continue;
        // Each vertex is weighted by the edge opposite to it, which gives the surface's x at the
        // ray. det is twice the projected signed area.
        const double x = (ebc * t.A.x + eca * t.B.x + eab * t.C.x) / det;
        // Only crossings ahead of the point count. For an outward-wound cube, a point before it
        // meets -1 and +1, summing to 0; a point inside meets only the +1.
        if (x > point.x) winding += sab;
    }
    return winding;
}

bool IsPointInMesh(const MeshData& mesh, const glm::vec3& point) {
    return PointInMesh(mesh).Contains(glm::dvec3(point));
}

}  // namespace Engine
