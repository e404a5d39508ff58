#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

// Axis-aligned box; an empty box has Min > Max.
struct Bounds {
    glm::vec3 Min{1.0f};
    glm::vec3 Max{-1.0f};

    bool IsEmpty() const { return Min.x > Max.x || Min.y > Max.y || Min.z > Max.z; }
    glm::vec3 Center() const { return IsEmpty() ? glm::vec3(0.0f) : (Min + Max) * 0.5f; }
    glm::vec3 Size() const { return IsEmpty() ? glm::vec3(0.0f) : Max - Min; }
    void Encapsulate(const glm::vec3& p);
};

// The engine's plain mesh: per-vertex arrays plus one triangle index list per material slot.
// Normals, uvs and colors are either empty or as long as Positions.
struct MeshData {
    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Normals;
    std::vector<glm::vec2> Uvs;
    std::vector<glm::vec4> Colors;
    // Submesh i is drawn with material slot i; three indices per triangle.
    std::vector<std::vector<uint32_t>> Submeshes;
    Bounds MeshBounds;

    std::size_t VertexCount() const { return Positions.size(); }
    std::size_t TriangleCount() const;
    bool Empty() const { return Positions.empty(); }
    // True when every index is in range and every attribute array is empty or full length.
    bool IsValid() const;

    void RecalculateBounds();
    // Area-weighted smooth normals over the triangles as indexed (split vertices stay split).
    void RecalculateNormals();
};

}  // namespace Engine
