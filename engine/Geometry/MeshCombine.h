#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/Geometry/MeshData.h"

namespace Engine {

// One mesh to merge: borrowed for the call only. MaterialIds[i] is the material of submesh i (an identity the
// caller chooses, for example a material's handle); submeshes past the list's end are dropped.
struct MeshCombineInput {
    const MeshData* Mesh = nullptr;
    glm::mat4 Transform{1.0f};
    std::vector<uint64_t> MaterialIds;
    bool Skip = false;
};

// Submesh i of Mesh is drawn with Materials[i].
struct CombinedMesh {
    MeshData Mesh;
    std::vector<uint64_t> Materials;
};

// Merges the inputs not marked Skip (and with a mesh) into one mesh, positions and normals taken through
// each Transform (normals by its inverse transpose; mirroring transforms keep their faces outward). Submeshes
// are grouped by material in first-seen order. An attribute present in some input is present in the
// result (zero uvs and white colours where an input lacks it). Nothing to merge gives an empty mesh.
CombinedMesh CombineMeshes(const std::vector<MeshCombineInput>& inputs);

}  // namespace Engine
