/*
 * Answers ray, sphere and overlap queries over the Bullet worlds, one per scene, and passes
 * gravity and steps on to the physics module. World queries first sync the bodies with their
 * Transforms, then ask each world in turn through a callback that filters by layer, and merge the
 * results. The user pointer of a collision object leads back to its Body and from there to the
 * Collider that is returned. The penetration test stands apart: it works on two temporary objects
 * at the poses given by the caller.
 */
#include "engine/Physics/Physics.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Physics/Detail/PhysicsWorld.h"

namespace Engine {
using namespace PhysicsDetail;

namespace {
// Objects without a Body or owner are refused, so code that handles accepted hits may use both
// unchecked. A layer outside 0 to 31 fails even the full mask.
bool Accepts(const btCollisionObject* object, LayerMask mask) {
    auto* body = static_cast<const Body*>(object->getUserPointer());
    return body != nullptr && body->owner != nullptr && mask.Contains(body->owner->GetGameObject().GetLayer());
}

// Cuts the ray to the stretch that crosses the world's bounds. This makes an infinite maxDistance
// usable, as Bullet needs two finite end points. False means the world can be skipped.
bool ClipToWorld(PhysicsWorld& world, const Ray& ray, float maxDistance, float& enter, float& exit) {
    btVector3 min, max;
    world.broadphase.getBroadphaseAabb(min, max);
    return ClipRay(ray.origin, ray.direction, maxDistance, min, max, enter, exit);
}

// Keeps the nearest hit of each collision object; faces are hit from their front side only.
struct AllHits : btCollisionWorld::RayResultCallback {
    AllHits(LayerMask m) : mask(m) { m_flags = btTriangleRaycastCallback::kF_FilterBackfaces; }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        m_collisionObject = r.m_collisionObject;
        // Bullet may give the normal in the object's own space; the basis then turns it into world
        // space.
        btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        int triangle = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        // A mesh can report several triangles. Fractions 0.6 and then 0.3 on one object leave 0.3,
        // with the normal and triangle of that hit.
        auto [it, fresh] = nearest.try_emplace(r.m_collisionObject, Found{r.m_hitFraction, normal, triangle});
        if (!fresh && r.m_hitFraction < it->second.fraction) it->second = Found{r.m_hitFraction, normal, triangle};
        if (fresh) order.push_back(r.m_collisionObject);
        // The closest fraction is never lowered here, so Bullet keeps the full ray length and goes
        // on to report objects behind the first one.
        return m_closestHitFraction;
    }
    struct Found {
        btScalar fraction;
        btVector3 normal;
        int triangle;
    };
    LayerMask mask;
    std::unordered_map<const btCollisionObject*, Found> nearest;
    // Objects in the order of their first hit. Walking the map instead would give an order that
    // depends on pointer hashes.
    std::vector<const btCollisionObject*> order;
};

struct Closest : btCollisionWorld::ClosestRayResultCallback {
    Closest(const btVector3& from, const btVector3& to, LayerMask m) : ClosestRayResultCallback(from, to), mask(m) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Bullet reports only hits no farther than the closest so far, which the base method then
        // records, so the last triangle stored belongs to the final hit.
        triangle = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    LayerMask mask;
    int triangle = -1;
};

// Expects an object that passed Accepts, and a distance measured from the ray's origin, not from
// the clipped start.
RaycastHit MakeHit(const btCollisionObject* object, const Ray& ray, float distance, const btVector3& normal,
                   int triangle) {
    auto* body = static_cast<const Body*>(object->getUserPointer());
    RaycastHit hit;
    hit.collider = Ref<Collider>(body->owner);
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = glm::normalize(ToGlm(normal));
    // Other shapes may carry an index too, but it would not name a triangle of a mesh, so it is
    // dropped.
    hit.triangleIndex = Access::Concave(*body->owner) ? triangle : -1;
    return hit;
}

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* q, LayerMask m) : query(q), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // The query object has no user pointer, so Accepts alone would refuse it.
        return object == query || Accepts(object, mask);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points of shapes that are merely close; a positive distance is a
        // gap. Exact touching, at 0, counts.
        if (point.getDistance() > 0) return 0;
        // Bullet may pass the pair in either order, so the other object is found by comparing with
        // the query.
        const btCollisionObject* other = a->getCollisionObject() == query ? b->getCollisionObject() : a->getCollisionObject();
        auto* body = static_cast<const Body*>(other->getUserPointer());
        // One collider can give several contact points but is listed once.
        if (body != nullptr && std::find(found.begin(), found.end(), body->owner) == found.end())
            found.push_back(body->owner);
        return 0;
    }
    const btCollisionObject* query;
    LayerMask mask;
    std::vector<Collider*> found;
};
}  // namespace

void Physics::SyncTransforms() {
    std::vector<Body*> bodies;
    // The bodies are gathered before the loop, so it does not walk a world's own list while Sync
    // runs.
    for (const auto& world : Worlds()) bodies.insert(bodies.end(), world->bodies.begin(), world->bodies.end());
    for (Body* body : bodies) Sync(*body);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    SyncTransforms();
    std::optional<RaycastHit> best;
    for (const auto& world : Worlds()) {
        float enter = 0, exit = 0;
        if (!ClipToWorld(*world, ray, maxDistance, enter, exit)) continue;
        Closest result(ToBt(ray.GetPoint(enter)), ToBt(ray.GetPoint(exit)), mask);
        world->dynamics.rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);
        if (!result.hasHit()) continue;
        // The fraction is relative to the clipped segment: with enter 10, exit 30 and fraction
        // 0.25 the hit lies at 10 + 20 * 0.25 = 15 along the ray.
        float distance = enter + (exit - enter) * result.m_closestHitFraction;
        // Distances from different worlds compare directly, as all are measured from the ray's
        // origin. On a tie the earlier world's hit stays.
        if (!best || distance < best->distance)
            best = MakeHit(result.m_collisionObject, ray, distance, result.m_hitNormalWorld, result.triangle);
    }
    return best;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    SyncTransforms();
    std::vector<RaycastHit> hits;
    for (const auto& world : Worlds()) {
        float enter = 0, exit = 0;
        if (!ClipToWorld(*world, ray, maxDistance, enter, exit)) continue;
        AllHits result(mask);
        world->dynamics.rayTest(ToBt(ray.GetPoint(enter)), ToBt(ray.GetPoint(exit)), result);
        for (const btCollisionObject* object : result.order) {
            const auto& found = result.nearest.at(object);
            hits.push_back(MakeHit(object, ray, enter + (exit - enter) * found.fraction, found.normal, found.triangle));
        }
    }
    // Each world adds its hits unsorted, so the sort comes after all worlds. Hits at equal
    // distance keep the order they were added in.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask) {
    SyncTransforms();
    std::vector<Collider*> found;
    // A zero or negative radius becomes a tiny sphere, so the call acts as a test at a point.
    btSphereShape sphere(std::max(radius, 1e-6f));
    // The query is never added to a world; it only points at the sphere, which must outlive it.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    for (const auto& world : Worlds()) {
        OverlapCallback result(&query, mask);
        world->dynamics.contactTest(&query, result);
        found.insert(found.end(), result.found.begin(), result.found.end());
    }
    return found;
}

bool Physics::ComputePenetration(const Collider& a, const glm::vec3& positionA, const glm::quat& rotationA,
                                 const Collider& b, const glm::vec3& positionB, const glm::quat& rotationB,
                                 glm::vec3& direction, float& distance) {
    // Both outputs are cleared first, so a false result leaves them at zero.
    direction = glm::vec3(0);
    distance = 0;
    // Uses the live body's shape when there is one and builds one otherwise, so neither collider
    // has to be in a world.
    auto shapeOf = [](const Collider& c) {
        Body* body = Access::BodyOf(c);
        if (body != nullptr && body->shape != nullptr) return body->shape;
        return Access::Shape(c, SafeScale(c.GetTransform().GetLossyScale()));
    };
    auto poseOf = [](const Collider& c, const glm::vec3& position, const glm::quat& rotation) {
        // The centre is scaled, then turned. Centre (1,0,0) at scale 2, turned 90 degrees about y,
        // gives the offset (0,0,-2).
        glm::vec3 offset = rotation * (Access::Center(c) * SafeScale(c.GetTransform().GetLossyScale()));
        return btTransform(ToBt(glm::normalize(rotation)), ToBt(position + offset));
    };
    // The collision objects hold raw pointers, so these two keep the shapes alive until the test
    // is over.
    std::shared_ptr<btCollisionShape> shapeA = shapeOf(a), shapeB = shapeOf(b);
    btCollisionObject objectA, objectB;
    objectA.setCollisionShape(shapeA.get());
    objectB.setCollisionShape(shapeB.get());
    objectA.setWorldTransform(poseOf(a, positionA, rotationA));
    objectB.setWorldTransform(poseOf(b, positionB, rotationB));

    struct Deepest : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* first = nullptr;
        float depth = 0;
        btVector3 normal{0, 0, 0};
        btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Depth starts at 0, so only overlapping points count and the most negative wins:
            // -0.02, 0.01 and -0.05 leave -0.05, returned as distance 0.05.
            if (p.getDistance() < depth) {
                depth = p.getDistance();
                // The normal points from the second object to the first; flip when Bullet swapped them.
                normal = w0->getCollisionObject() == first ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
            }
            return 0;
        }
    } result;
    result.first = &objectA;
    // An empty world kept between calls, as the pair test needs a dispatcher. The two objects are
    // passed to it directly and never added.
    static btDefaultCollisionConfiguration configuration;
    static btCollisionDispatcher dispatcher(&configuration);
    static btDbvtBroadphase broadphase;
    static btCollisionWorld queries(&dispatcher, &broadphase, &configuration);
    queries.contactPairTest(&objectA, &objectB, result);
    // Shapes that only touch do not count as overlapping; this also keeps the zero normal from
    // being normalised.
    if (result.depth >= 0) return false;
    direction = glm::normalize(ToGlm(result.normal));
    distance = -result.depth;
    return true;
}

glm::vec3 Physics::GetGravity() { return GravityValue(); }
void Physics::SetGravity(const glm::vec3& gravity) { SetGravityValue(gravity); }
void Physics::Simulate(float step) {
    // Zero, negative and NaN steps do nothing.
    if (step > 0) Step(step);
}

int Physics::WorldCount() { return static_cast<int>(Worlds().size()); }

// A scene that has no physics world counts as 0 bodies.
int Physics::BodyCount(const Scene& scene) {
    for (const auto& world : Worlds())
        if (world->sceneHandle == scene.GetHandle()) return static_cast<int>(world->bodies.size());
    return 0;
}
}  // namespace Engine
