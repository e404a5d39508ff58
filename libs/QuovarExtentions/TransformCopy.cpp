/*
 * Pulls the target's values in LateUpdate and calls a setter only beyond a small tolerance, so a
 * follower already in place is not written again.
 */
#include "libs/QuovarExtentions/TransformCopy.h"

#include <glm/geometric.hpp>

namespace QuovarExtentions {
namespace {
bool SameVector(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = a - b;
    // Compares squared lengths, which saves a root: 1e-10 means closer than 0.00001 units.
    return glm::dot(d, d) < 1e-10f;
}
// For unit quaternions the dot is the cosine of half the angle between them, so turns under about
// 0.16 degrees count as equal.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return glm::dot(a, b) > 0.999999f; }
}  // namespace

void TransformCopy::LateUpdate() {
    Engine::Transform* target = _target.Get();
    // An unset or destroyed target leaves the object where it is.
    if (target == nullptr) return;
    Engine::Transform& self = GetTransform();
    if (CopyPosition && !SameVector(self.GetPosition(), target->GetPosition())) self.SetPosition(target->GetPosition());
    if (CopyRotate && !SameRotation(self.GetRotation(), target->GetRotation())) self.SetRotation(target->GetRotation());
    if (CopyScale && !SameVector(self.GetLocalScale(), target->GetLocalScale()))
        self.SetLocalScale(target->GetLocalScale());
}
}  // namespace QuovarExtentions
