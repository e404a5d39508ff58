/*
 * Bakes several transformed meshes into one vertex and index buffer in two passes over the inputs.
 * The first pass decides which optional attributes the result carries and how much to reserve; the
 * second appends each input's vertices, then its rebased triangles. Materials and Submeshes grow
 * in step, so a position found in one is used as the position in the other.
 */
#include "engine/Geometry/MeshCombine.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Engine {

CombinedMesh CombineMeshes(const std::vector<MeshCombineInput>& inputs) {
    CombinedMesh result;
    MeshData& out = result.Mesh;
    bool anyUv = false, anyColor = false;
    std::size_t vertexTotal = 0;
    for (const auto& input : inputs) {
        if (input.Skip || !input.Mesh) continue;
        anyUv = anyUv || !input.Mesh->Uvs.empty();
        anyColor = anyColor || !input.Mesh->Colors.empty();
        vertexTotal += input.Mesh->VertexCount();
    }
    out.Positions.reserve(vertexTotal);
    out.Normals.reserve(vertexTotal);
    if (anyUv) out.Uvs.reserve(vertexTotal);
    if (anyColor) out.Colors.reserve(vertexTotal);

    // Scratch copy for inputs whose normals must be computed, so the borrowed mesh stays
    // untouched. It lives outside the loop body because mesh may point to it until the iteration
    // ends.
    MeshData withNormals;
    for (const auto& input : inputs) {
        if (input.Skip || !input.Mesh) continue;
        const MeshData* mesh = input.Mesh;
        if (mesh->Normals.size() != mesh->Positions.size()) {
            withNormals = *mesh;
            withNormals.RecalculateNormals();
            mesh = &withNormals;
        }
        // Read before this input's vertices are appended: with 100 vertices already in the output,
        // source index 2 becomes 102.
        const auto base = static_cast<uint32_t>(out.Positions.size());
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(input.Transform)));
        for (std::size_t i = 0; i < mesh->Positions.size(); ++i) {
            out.Positions.push_back(glm::vec3(input.Transform * glm::vec4(mesh->Positions[i], 1.0f)));
            const glm::vec3 n = normalMatrix * mesh->Normals[i];
            const float len = glm::length(n);
            // A zero normal stays zero, since dividing by its length would give NaN.
            out.Normals.push_back(len > 0.0f ? n / len : n);
            if (anyUv) out.Uvs.push_back(mesh->Uvs.empty() ? glm::vec2(0.0f) : mesh->Uvs[i]);
            if (anyColor) out.Colors.push_back(mesh->Colors.empty() ? glm::vec4(1.0f) : mesh->Colors[i]);
        }
        const bool mirrored = glm::determinant(glm::mat3(input.Transform)) < 0.0f;
        const std::size_t submeshes = std::min(mesh->Submeshes.size(), input.MaterialIds.size());
        for (std::size_t s = 0; s < submeshes; ++s) {
            const uint64_t material = input.MaterialIds[s];
            auto it = std::find(result.Materials.begin(), result.Materials.end(), material);
            if (it == result.Materials.end()) {
                result.Materials.push_back(material);
                out.Submeshes.emplace_back();
                it = result.Materials.end() - 1;
            }
            // Bound only after the emplace_back above, which can reallocate Submeshes and leave an
            // earlier reference dangling.
            auto& indices = out.Submeshes[static_cast<std::size_t>(it - result.Materials.begin())];
            const auto& source = mesh->Submeshes[s];
            for (std::size_t i = 0; i + 2 < source.size(); i += 3) {
                indices.push_back(base + source[i]);
                indices.push_back(base + source[i + (mirrored ? 2 : 1)]);
                indices.push_back(base + source[i + (mirrored ? 1 : 2)]);
            }
        }
    }
    out.RecalculateBounds();
    return result;
}

}  // namespace Engine
