/*
 * Keeps a rigidbody's settings and velocities and carries them to the Bullet body when one exists.
 * That body belongs to the first active collider on the same object. Setters store the value
 * first, then update the live body, while enabling, disabling or switching kinematic rebuilds the
 * colliders. Without a live dynamic body, the velocity getters and setters work on the stored
 * fields alone.
 */
#include "engine/Physics/Rigidbody.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Detail/PhysicsWorld.h"

namespace Engine {
using namespace PhysicsDetail;

namespace {
// Null unless the collider's body is attached to this very rigidbody. The upcast also gives null
// for a collision object that is not a rigid body.
btRigidBody* LiveBody(const Rigidbody& rb) {
    Collider* collider = rb.GetBodyCollider();
    if (collider == nullptr) return nullptr;
    Body* body = Access::BodyOf(*collider);
    if (body == nullptr || body->rigidbody != &rb || body->object == nullptr) return nullptr;
    return btRigidBody::upcast(body->object.get());
}
}  // namespace

Collider* Rigidbody::GetBodyCollider() const {
    if (!IsActiveAndEnabled()) return nullptr;
    for (Collider* collider : GetGameObject().GetComponents<Collider>())
        if (collider->IsActiveAndEnabled()) return collider;
    return nullptr;
}

void Rigidbody::OnEnable() { RebuildColliders(); }
void Rigidbody::OnDisable() { RebuildColliders(); }

void Rigidbody::RebuildColliders() {
    // Rebuilds every active collider, not just the one that carries the body.
    for (Collider* collider : GetGameObject().GetComponents<Collider>())
        if (collider->IsActiveAndEnabled()) Access::Rebuild(*collider);
}

void Rigidbody::Apply() {
    // With no body attached to this rigidbody, the new value simply stays in its field.
    if (Collider* collider = GetBodyCollider())
        if (Body* body = Access::BodyOf(*collider); body != nullptr && body->rigidbody == this) ApplyRigidbody(*body);
}

void Rigidbody::SetMass(float mass) {
    // Zero, negative and NaN become 1e-7: Bullet treats zero mass as static, and AddImpulse
    // divides by the mass.
    _mass = mass > 0 ? mass : 1e-7f;
    Apply();
}

void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    Apply();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    // While disabled, only the flag changes, and OnEnable rebuilds later.
    if (IsActiveAndEnabled()) RebuildColliders();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    Apply();
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    Apply();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    Apply();
}

glm::vec3 Rigidbody::GetVelocity() const {
    btRigidBody* body = LiveBody(*this);
    // The simulation changes the velocity of a dynamic body, so it is read from Bullet; the field
    // may be older.
    return body != nullptr && !body->isStaticOrKinematicObject() ? ToGlm(body->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    _velocity = velocity;
    if (btRigidBody* body = LiveBody(*this); body != nullptr && !body->isStaticOrKinematicObject()) {
        body->setLinearVelocity(ToBt(velocity));
        // Bullet does not move a sleeping body, so without waking it the new velocity would have
        // no effect.
        body->activate(true);
    }
}

glm::vec3 Rigidbody::GetAngularVelocity() const {
    btRigidBody* body = LiveBody(*this);
    return body != nullptr && !body->isStaticOrKinematicObject() ? ToGlm(body->getAngularVelocity())
                                                                 : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    _angularVelocity = velocity;
    if (btRigidBody* body = LiveBody(*this); body != nullptr && !body->isStaticOrKinematicObject()) {
        body->setAngularVelocity(ToBt(velocity));
        body->activate(true);
    }
}

void Rigidbody::AddImpulse(const glm::vec3& impulse) {
    if (_isKinematic) return;
    if (btRigidBody* body = LiveBody(*this); body != nullptr && !body->isStaticOrKinematicObject()) {
        body->applyCentralImpulse(ToBt(impulse));
        body->activate(true);
    } else {
        // Without a live dynamic body the impulse goes into the stored velocity: (0,10,0) at mass
        // 2 adds (0,5,0).
        _velocity += impulse / _mass;
    }
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* body = LiveBody(*this);
    // With no live body the answer is false.
    return body != nullptr && !body->isActive();
}

void Rigidbody::Reflect(Reflector& reflector) {
    Component::Reflect(reflector);
    // The fields are handed over directly, so the setters and their Apply do not run. The
    // velocities are not part of the data.
    reflector("mass", _mass)("useGravity", _useGravity)("isKinematic", _isKinematic)("constraints", _constraints);
    reflector("drag", _drag)("angularDrag", _angularDrag);
}
}  // namespace Engine
