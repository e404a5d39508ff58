#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Geometry/MeshData.h"

namespace GeometryFixtures {

// Axis-aligned box from lo to hi, 8 shared corners, outward winding, one submesh.
inline Engine::MeshData Box(glm::vec3 lo, glm::vec3 hi) {
    Engine::MeshData mesh;
    for (int i = 0; i < 8; ++i)
        mesh.Positions.emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    mesh.Submeshes = {{0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                       2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5}};
    mesh.RecalculateBounds();
    return mesh;
}

// A prism of depth 1 over a counter-clockwise outline; `cap` triangulates the outline (counter-clockwise
// triples). Closed and outward-wound.
inline Engine::MeshData Prism(const std::vector<glm::vec2>& outline, const std::vector<uint32_t>& cap) {
    Engine::MeshData mesh;
    const auto n = static_cast<uint32_t>(outline.size());
    for (float z : {0.0f, 1.0f})
        for (const auto& p : outline) mesh.Positions.emplace_back(p.x, p.y, z);
    auto& idx = mesh.Submeshes.emplace_back();
    for (std::size_t k = 0; k < cap.size(); k += 3) {
        idx.insert(idx.end(), {cap[k], cap[k + 2], cap[k + 1]});
        idx.insert(idx.end(), {cap[k] + n, cap[k + 1] + n, cap[k + 2] + n});
    }
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t j = (i + 1) % n;
        idx.insert(idx.end(), {i, j, j + n, i, j + n, i + n});
    }
    mesh.RecalculateBounds();
    return mesh;
}

// A 2x2 square minus its upper-right quarter: concave, volume 3.
inline Engine::MeshData LBlock() {
    return Prism({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {3, 4, 5, 3, 5, 0, 3, 0, 1, 3, 1, 2});
}

// A 3x3 square minus a 1x2 slot from the top middle: two prongs on a base, volume 7.
inline Engine::MeshData UBlock() {
    return Prism({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
                 {0, 1, 4, 0, 4, 5, 1, 2, 3, 1, 3, 4, 0, 5, 6, 0, 6, 7});
}

// A star-shaped noisy sphere: an icosphere (20 * 4^subdivisions triangles) with a smooth bumpy radius
// around `radius`, and optionally a deep dent that makes it concave. Normals and spherical uvs included.
inline Engine::MeshData NoisyRock(int subdivisions = 3, float radius = 0.45f, float dent = 0.0f) {
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<glm::vec3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    std::vector<uint32_t> f = {0, 11, 5, 0, 5,  1,  0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                               4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                               6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
    for (auto& p : v) p = glm::normalize(p);
    for (int s = 0; s < subdivisions; ++s) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> mid;
        const auto midpoint = [&](uint32_t a, uint32_t b) {
            const auto key = std::minmax(a, b);
            const auto it = mid.find(key);
            if (it != mid.end()) return it->second;
            v.push_back(glm::normalize(v[a] + v[b]));
            return mid[key] = static_cast<uint32_t>(v.size() - 1);
        };
        std::vector<uint32_t> next;
        for (std::size_t i = 0; i < f.size(); i += 3) {
            const uint32_t a = f[i], b = f[i + 1], c = f[i + 2];
            const uint32_t ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
            next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        f = std::move(next);
    }
    Engine::MeshData mesh;
    for (const auto& d : v) {
        float r = radius * (1.0f + 0.12f * std::sin(5.1f * d.x + 1.3f) * std::cos(4.3f * d.y - 0.7f) +
                            0.07f * std::sin(9.7f * d.z + 2.1f * d.x));
        if (dent > 0.0f) {
            const float towards = glm::dot(d, glm::normalize(glm::vec3(1, 0.2f, 0.1f)));
            if (towards > 0.6f) r *= 1.0f - dent * (towards - 0.6f) / 0.4f;
        }
        mesh.Positions.push_back(d * r);
        mesh.Uvs.emplace_back(std::atan2(d.z, d.x) * 0.159f + 0.5f, d.y * 0.5f + 0.5f);
    }
    mesh.Submeshes.push_back(f);
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace GeometryFixtures
