/*
 * Measures a mesh's volume and centre through the engine's mesh analysis, and rescales a transform
 * about a pivot.
 */
#include "game/Tools/Geometry/MeshTools.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Geometry/MeshAnalysis.h"

namespace QuovarExtentions {
// The sign follows the winding: (1,0,0), (0,1,0), (0,0,1) give 1/6, and swapping the last two
// gives -1/6.
float MeshTools::Volume::SignedVolumeOfTriangle(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3) {
    return glm::dot(p1, glm::cross(p2, p3)) / 6.0f;
}

float MeshTools::Volume::Get(const Engine::MeshData& mesh) {
    return static_cast<float>(std::abs(Engine::SignedVolume(mesh)));
}

glm::vec3 MeshTools::Center::Get(const Engine::MeshData& mesh) { return Engine::ComputeBounds(mesh).Center(); }

glm::vec3 MeshTools::Center::Get(const Engine::MeshData& mesh, const Engine::Transform& transform) {
    return transform.TransformPoint(Get(mesh));
}

glm::vec3 MeshTools::Center::GetDifferenceBetweenMeshCenterAndPosition(const Engine::MeshData& mesh,
                                                                      const Engine::Transform& transform) {
    return transform.GetPosition() - Get(mesh, transform);
}

void MathTools::ScaleAround(Engine::Transform& target, const glm::vec3& pivot, const glm::vec3& newScale) {
    // The pivot is in the same space as the local position. With position 3, pivot 1 and a scale
    // going from 2 to 4, the new position is 1 + 2 * 2 = 5.
    glm::vec3 position = target.GetLocalPosition();
    float oldScale = target.GetLocalScale().x;
    target.SetLocalScale(newScale);
    if (std::abs(oldScale) < 1e-6f) return;
    target.SetLocalPosition(pivot + (position - pivot) * (newScale.x / oldScale));
}
}  // namespace QuovarExtentions
