#pragma once

#include <memory>

#include "engine/Physics/Collider.h"

namespace Engine {
class PointInMesh;

// A collider on a mesh: its triangles when not convex (static or kinematic bodies only), or the convex
// hull of its vertices when convex. The mesh is shared; the collider builds its shapes once per mesh and
// keeps both forms, so switching `Convex` at run time costs no rebuild.
class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    const std::shared_ptr<const MeshData>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const MeshData> mesh);
    bool IsConvex() const { return _convex; }
    void SetConvex(bool convex);

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "MeshCollider"; }

protected:
    std::shared_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
    bool IsConcave() const override { return !_convex; }
    bool ConcaveContains(const glm::vec3& objectPoint) const override;

private:
    struct Shapes;
    std::shared_ptr<const MeshData> _mesh;
    // Built on first use; mutable since building is a cache fill.
    mutable std::shared_ptr<Shapes> _shapes;
    bool _convex = false;
};
}  // namespace Engine
