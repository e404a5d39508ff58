/*
 * Derives bounds, counts, validity and normals from a mesh's raw arrays. The Recalculate methods
 * overwrite what was stored, and RecalculateNormals indexes Positions unchecked, so indices must
 * be in range before it runs.
 */
#include "engine/Geometry/MeshData.h"

#include <glm/geometric.hpp>

namespace Engine {

void Bounds::Encapsulate(const glm::vec3& p) {
    // The first point replaces both corners because an empty box still holds numbers: merging x =
    // 5 into the default 1 and -1 would give 1 to 5 instead of 5 to 5.
    if (IsEmpty()) {
        Min = Max = p;
        return;
    }
    Min = glm::min(Min, p);
    Max = glm::max(Max, p);
}

std::size_t MeshData::TriangleCount() const {
    std::size_t count = 0;
    for (const auto& submesh : Submeshes) count += submesh.size() / 3;
    return count;
}

bool MeshData::IsValid() const {
    const std::size_t n = Positions.size();
    if ((!Normals.empty() && Normals.size() != n) || (!Uvs.empty() && Uvs.size() != n) ||
        (!Colors.empty() && Colors.size() != n))
        return false;
    for (const auto& submesh : Submeshes) {
        if (submesh.size() % 3 != 0) return false;
        for (uint32_t index : submesh)
            if (index >= n) return false;
    }
    return true;
}

void MeshData::RecalculateBounds() {
    MeshBounds = Bounds{};
    for (const auto& p : Positions) MeshBounds.Encapsulate(p);
}

void MeshData::RecalculateNormals() {
    Normals.assign(Positions.size(), glm::vec3(0.0f));
    for (const auto& submesh : Submeshes) {
        for (std::size_t i = 0; i + 2 < submesh.size(); i += 3) {
            const uint32_t a = submesh[i], b = submesh[i + 1], c = submesh[i + 2];
            // The cross product's length is twice the area, which weights the sum.
            const glm::vec3 n = glm::cross(Positions[b] - Positions[a], Positions[c] - Positions[a]);
            Normals[a] += n;
            Normals[b] += n;
            Normals[c] += n;
        }
    }
    for (auto& n : Normals) {
        const float len = glm::length(n);
        // A vertex in no triangle, or whose face normals cancel out, has a zero sum and gets +Y
        // instead of a NaN.
        n = len > 0.0f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

}  // namespace Engine
