#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/Core/Component.h"
#include "engine/Geometry/MeshData.h"
#include "engine/Physics/Ray.h"

class btCollisionShape;

namespace Engine {
class Rigidbody;
struct RaycastHit;
namespace PhysicsDetail {
struct Body;
struct Access;
}  // namespace PhysicsDetail

// Base of the 3D colliders. While active and enabled it is a body in its scene's physics world, placed by
// its object's Transform (synced before every step and query) and filtered by its object's layer. With an
// enabled Rigidbody on the same object, the first such collider is that body's shape.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // The enabled Rigidbody whose shape this collider is, or null.
    Rigidbody* AttachedRigidbody() const;
    // World-space bounds of the current shape; empty while not in a world.
    Bounds GetBounds() const;
    // The nearest hit of the ray on this collider alone (hits only faces seen from their front side).
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
    // Whether the world point lies inside the collider's solid; meshes are tested on their triangles.
    bool ContainsPoint(const glm::vec3& worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shape for the given world scale; the collider keeps it alive while it is in use.
    virtual std::shared_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const = 0;
    // The shape's centre in the object's local space.
    virtual glm::vec3 ShapeCenter() const { return glm::vec3(0); }
    // Whether the shape can only be static or kinematic (a triangle mesh).
    virtual bool IsConcave() const { return false; }
    // The inside test of a concave shape, in the object's local space; convex shapes are tested by distance.
    virtual bool ConcaveContains(const glm::vec3& /*objectPoint*/) const { return false; }
    // Call after a change of the shape's settings: the body is rebuilt now when in a world.
    void ShapeChanged();

private:
    friend struct PhysicsDetail::Access;
    std::unique_ptr<PhysicsDetail::Body> _body;
};
}  // namespace Engine
