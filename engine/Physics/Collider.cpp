/*
 * Puts each collider's Body into a physics world while the component is enabled and takes it out
 * when it is disabled or destroyed. The queries find something only while the body is in a world,
 * and they sync it first, so they see Transform moves made since the last step. Access lets the
 * world code reach the private body and the protected shape hooks, and its Rebuild replaces the
 * Bullet object when the shape, scale or scene changes.
 */
#include "engine/Physics/Collider.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/Core/GameObject.h"
#include "engine/Physics/Detail/PhysicsWorld.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"

namespace Engine {
using namespace PhysicsDetail;

Collider::Collider() : _body(std::make_unique<Body>()) { _body->owner = this; }

Collider::~Collider() {
    // Normally detached by OnDisable; this covers a collider freed without its hooks.
    Detach(*_body);
}

// With several colliders on one object, only the one the Rigidbody reports as its body collider
// gets it; for the others Attach makes a plain collision object.
Rigidbody* Collider::AttachedRigidbody() const {
    Rigidbody* rb = GetGameObject().GetComponent<Rigidbody>();
    if (rb == nullptr || !rb->IsActiveAndEnabled() || rb->GetBodyCollider() != this) return nullptr;
    return rb;
}

void Collider::OnEnable() { Attach(*_body); }
void Collider::OnDisable() { Detach(*_body); }
// Detach returns at once when the body is in no world, so running it again after OnDisable does
// nothing.
void Collider::OnDestroy() { Detach(*_body); }

// Outside a world there is nothing to rebuild: the next Attach builds the shape from the current
// settings.
void Collider::ShapeChanged() {
    if (_body->world != nullptr) Access::Rebuild(*this);
}

Bounds Collider::GetBounds() const {
    Bounds bounds;
    if (_body->world == nullptr) return bounds;
    Sync(*_body);
    btVector3 min, max;
    _body->shape->getAabb(_body->object->getWorldTransform(), min, max);
    bounds.Min = ToGlm(min);
    bounds.Max = ToGlm(max);
    return bounds;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // Written as !(x > 0) so that a NaN distance is turned away too.
    if (_body->world == nullptr || !(maxDistance > 0)) return std::nullopt;
    Sync(*_body);
    btVector3 min, max;
    _body->shape->getAabb(_body->object->getWorldTransform(), min, max);
    float enter = 0, exit = 0;
    if (!ClipRay(ray.origin, ray.direction, maxDistance, min, max, enter, exit)) return std::nullopt;
    btVector3 from = ToBt(ray.GetPoint(enter)), to = ToBt(ray.GetPoint(exit));
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    btCollisionWorld::rayTestSingle(fromT, toT, _body->object.get(), _body->shape.get(),
                                    _body->object->getWorldTransform(), result);
    if (!result.hasHit()) return std::nullopt;
    RaycastHit hit;
    hit.collider = Ref<Collider>(const_cast<Collider*>(this));
    // The fraction counts along the clipped segment, not the whole ray: enter 4, exit 8 and
    // fraction 0.25 give a distance of 5.
    hit.distance = enter + (exit - enter) * result.m_closestHitFraction;
    hit.point = ray.GetPoint(hit.distance);
    hit.normal = glm::normalize(ToGlm(result.m_hitNormalWorld));
    return hit;
}

bool Collider::ContainsPoint(const glm::vec3& worldPoint) const {
    if (_body->world == nullptr) return false;
    Sync(*_body);
    // The signed distance below works only on convex shapes, so a concave one brings its own test,
    // which wants the point in local space.
    if (IsConcave()) return ConcaveContains(GetTransform().InverseTransformPoint(worldPoint));
    auto* convex = dynamic_cast<btConvexShape*>(_body->shape.get());
    if (convex == nullptr) return false;
    btGjkEpaSolver2::sResults results;
    // The point is tested as a sphere of radius 0. The distance is negative inside, so a point
    // exactly on the surface is not contained.
    btScalar distance = btGjkEpaSolver2::SignedDistance(ToBt(worldPoint), 0, convex,
                                                        _body->object->getWorldTransform(), results);
    return distance < 0;
}

namespace PhysicsDetail {
Body* Access::BodyOf(const Collider& collider) { return collider._body.get(); }

void Access::Rebuild(Collider& collider) {
    Body& body = *collider._body;
    // Contacts outlive a rebuild in the same world, so a switch to kinematic is not a new touch.
    std::vector<BodyPair> kept;
    uint64_t scene = body.sceneHandle;
    // Detach erases these pairs from the world, so they are copied before it runs.
    if (body.world != nullptr)
        for (const BodyPair& pair : body.world->touching)
            if (pair.first == &body || pair.second == &body) kept.push_back(pair);
    Detach(body);
    if (!collider.IsActiveAndEnabled()) return;
    Attach(body);
    if (body.world == nullptr || body.sceneHandle != scene) return;
    for (const BodyPair& pair : kept) {
        Body* other = pair.first == &body ? pair.second : pair.first;
        // CollectContacts reads through both pointers of a stored pair, so a pair may return only
        // if its other body is still in this world.
        if (std::find(body.world->bodies.begin(), body.world->bodies.end(), other) != body.world->bodies.end())
            body.world->touching.insert(pair);
    }
}

glm::vec3 Access::Center(const Collider& collider) { return collider.ShapeCenter(); }

std::shared_ptr<btCollisionShape> Access::Shape(const Collider& collider, const glm::vec3& scale) {
    return collider.BuildShape(scale);
}

bool Access::Concave(const Collider& collider) { return collider.IsConcave(); }
}  // namespace PhysicsDetail
}  // namespace Engine
