#include "engine/Physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "engine/Data/Reflector.h"
#include "engine/Geometry/PointInMesh.h"
#include "engine/Physics/Detail/PhysicsWorld.h"

namespace Engine {
using PhysicsDetail::ToBt;

// Built once per mesh: Bullet keeps pointers into the index and vertex arrays, which live here.
struct MeshCollider::Shapes {
    std::vector<int> indices;
    std::vector<btVector3> vertices;
    btTriangleIndexVertexArray arrays;
    std::shared_ptr<btBvhTriangleMeshShape> triangles;
    std::unique_ptr<PointInMesh> inside;

    explicit Shapes(const MeshData& mesh) {
        vertices.reserve(mesh.Positions.size());
        for (const glm::vec3& p : mesh.Positions) vertices.push_back(ToBt(p));
        for (const auto& submesh : mesh.Submeshes)
            for (size_t i = 0; i + 2 < submesh.size(); i += 3)
                for (size_t k = 0; k < 3; ++k) indices.push_back(static_cast<int>(submesh[i + k]));
        if (indices.empty() || vertices.empty()) return;
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        part.m_vertexStride = sizeof(btVector3);
        part.m_vertexType = PHY_FLOAT;
        part.m_indexType = PHY_INTEGER;
        arrays.addIndexedMesh(part, PHY_INTEGER);
        triangles = std::make_shared<btBvhTriangleMeshShape>(&arrays, true);
        inside = std::make_unique<PointInMesh>(mesh);
    }
};

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(std::shared_ptr<const MeshData> mesh) {
    // The live body still uses the old shapes until the rebuild has dropped it.
    std::shared_ptr<Shapes> old = std::move(_shapes);
    _mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (_convex == convex) return;
    _convex = convex;
    ShapeChanged();
}

std::shared_ptr<btCollisionShape> MeshCollider::BuildShape(const glm::vec3& scale) const {
    if (_mesh == nullptr || _mesh->Positions.empty()) return std::make_shared<btEmptyShape>();
    if (_convex) {
        auto hull = std::make_shared<btConvexHullShape>();
        for (const glm::vec3& p : _mesh->Positions) hull->addPoint(ToBt(p), false);
        hull->recalcLocalAabb();
        hull->setLocalScaling(ToBt(scale));
        // The margin lies outside a hull: keep it small so touching pieces are not pushed apart.
        hull->setMargin(0.005f);
        return hull;
    }
    if (_shapes == nullptr) _shapes = std::make_shared<Shapes>(*_mesh);
    if (_shapes->triangles == nullptr) return std::make_shared<btEmptyShape>();
    // The scaled wrapper shares the tree, so the tree and its arrays must outlive every wrapper.
    return std::shared_ptr<btCollisionShape>(
        new btScaledBvhTriangleMeshShape(_shapes->triangles.get(), ToBt(scale)),
        [keep = _shapes](btCollisionShape* shape) { delete shape; });
}

bool MeshCollider::ConcaveContains(const glm::vec3& objectPoint) const {
    if (_shapes == nullptr || _shapes->inside == nullptr) return false;
    return _shapes->inside->Contains(glm::dvec3(objectPoint));
}

// The mesh is given by code (rocks are built at run time); data sets only the form.
void MeshCollider::Reflect(Reflector& reflector) {
    Collider::Reflect(reflector);
    reflector("convex", _convex);
}
}  // namespace Engine
