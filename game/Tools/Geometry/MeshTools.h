#pragma once

#include <glm/vec3.hpp>

#include "engine/Core/Transform.h"
#include "engine/Geometry/MeshData.h"

namespace QuovarExtentions {

// Volume and centre of a mesh. Stateless.
struct MeshTools {
    struct Volume {
        // p1 · (p2 × p3) / 6
        static float SignedVolumeOfTriangle(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3);
        // |sum of the triangles' signed volumes|, in the mesh's local units; either winding gives the same.
        static float Get(const Engine::MeshData& mesh);
        // Get(mesh) times the scale, linearly: callers pass the local x scale, and the piece graph's
        // "falls away" threshold is tuned on this value, so it is kept though a solid's volume grows with
        // the cube of its scale.
        static float Get(const Engine::MeshData& mesh, float scale) { return Get(mesh) * scale; }
    };
    struct Center {
        // The centre of the mesh's bounds, local space.
        static glm::vec3 Get(const Engine::MeshData& mesh);
        static glm::vec3 Get(const Engine::MeshData& mesh, const Engine::Transform& transform);
        // The transform's world position minus the world-space centre.
        static glm::vec3 GetDifferenceBetweenMeshCenterAndPosition(const Engine::MeshData& mesh,
                                                                   const Engine::Transform& transform);
    };
};

struct MathTools {
    // Sets the local scale and moves the local position so the pivot keeps its place, by the factor of the
    // x scales. An old x scale of (nearly) zero gives no factor: the scale is set and the position kept.
    static void ScaleAround(Engine::Transform& target, const glm::vec3& pivot, const glm::vec3& newScale);
};
}  // namespace QuovarExtentions
