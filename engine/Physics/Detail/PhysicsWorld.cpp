/*
 * Runs one Bullet world per scene that has attached colliders, made for the first body and
 * destroyed with the last. Attach builds the shape and Bullet object from the collider, its
 * Transform and its Rigidbody; Sync carries later Transform changes into Bullet. Step syncs first,
 * simulates every world, writes dynamic poses back to the Transforms and only then delivers
 * contact events. The list of worlds, the gravity and the fixed-step hook are shared by all of
 * this through one registry.
 */
#include "engine/Physics/Detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"

namespace Engine::PhysicsDetail {
namespace {
// Gravity is kept apart from the worlds, so one created later starts with the value last set.
struct Registry {
    std::vector<std::unique_ptr<PhysicsWorld>> worlds;
    Connection fixedStep;
    glm::vec3 gravity{0, -9.81f, 0};
};

// Never destroyed: colliders freed during static destruction may still detach from it.
Registry& State() {
    static Registry* registry = new Registry;
    return *registry;
}

// One bit per frozen axis, 1, 2 and 4 for x, y and z: freezing x and z gives 5.
uint32_t LinearLock(RigidbodyConstraints c) {
    return (HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 1u : 0u) |
           (HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 2u : 0u) |
           (HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 4u : 0u);
}
}  // namespace

PhysicsWorld::PhysicsWorld(uint64_t scene) : sceneHandle(scene) {
    dynamics.setGravity(ToBt(State().gravity));
}

PhysicsWorld::~PhysicsWorld() = default;

// Shape sizes can be neither negative nor zero, so mirroring is dropped and flat axes get a tiny
// extent: (-2, 0, 1) becomes (2, 1e-6, 1).
glm::vec3 SafeScale(const glm::vec3& scale) {
    glm::vec3 s = glm::abs(scale);
    return glm::max(s, glm::vec3(1e-6f));
}

// Each axis narrows the range enter..exit to the part of the ray between the two padded faces; an
// empty range is a miss. From x = -10 along +x, a box from -1 to 1 is padded to -2..2, giving
// enter = 8 and exit = 12 if maxDistance allows.
bool ClipRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, const btVector3& min,
             const btVector3& max, float& enter, float& exit) {
    enter = 0;
    exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        float o = origin[axis], d = direction[axis];
        // The pad keeps the segment's start clear of convex margins, where a cast from too close misses.
        float lo = min[axis] - 1.0f, hi = max[axis] + 1.0f;
        // A ray parallel to the faces never crosses them, and dividing by d would blow up. It only
        // has to start between them.
        if (std::abs(d) < 1e-12f) {
            if (o < lo || o > hi) return false;
            continue;
        }
        float t0 = (lo - o) / d, t1 = (hi - o) / d;
        // With a negative direction the upper face is met first.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    return true;
}

const std::vector<std::unique_ptr<PhysicsWorld>>& Worlds() { return State().worlds; }

PhysicsWorld& WorldFor(uint64_t sceneHandle) {
    Registry& r = State();
    for (auto& world : r.worlds)
        if (world->sceneHandle == sceneHandle) return *world;
    // The first world starts the fixed-step simulation; Detach disconnects it when the last world
    // goes.
    if (r.worlds.empty())
        r.fixedStep = PlayerLoop::Systems(Phase::FixedStep).Add([] { Physics::Simulate(Time::FixedDeltaTime()); });
    // Worlds are held by pointer, so Body::world stays valid when the vector grows.
    r.worlds.push_back(std::make_unique<PhysicsWorld>(sceneHandle));
    return *r.worlds.back();
}

glm::vec3 GravityValue() { return State().gravity; }

void SetGravityValue(const glm::vec3& gravity) {
    State().gravity = gravity;
    for (auto& world : State().worlds) world->dynamics.setGravity(ToBt(gravity));
}

namespace {
// A Bullet pose has no scale: the shape already contains it, and TransformPoint applies it to the
// centre offset. The origin is therefore the shape's centre, not the object's position, and Step
// has to undo that offset.
btTransform BodyPose(const Body& body) {
    const Transform& t = body.owner->GetTransform();
    btTransform pose;
    pose.setOrigin(ToBt(t.TransformPoint(body.center)));
    pose.setRotation(ToBt(glm::normalize(t.GetRotation())));
    return pose;
}

void ApplySettings(btRigidBody& rb, const Rigidbody& settings, bool kinematic) {
    RigidbodyConstraints c = settings.GetConstraints();
    uint32_t lock = LinearLock(c);
    rb.setLinearFactor(btVector3(lock & 1u ? 0 : 1, lock & 2u ? 0 : 1, lock & 4u ? 0 : 1));
    rb.setAngularFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                  HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                  HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
    // Bullet's damping is a fraction from 0 to 1, so a drag of 3 acts as 1.
    rb.setDamping(std::clamp(settings.GetDrag(), 0.0f, 1.0f), std::clamp(settings.GetAngularDrag(), 0.0f, 1.0f));
    if (!kinematic) {
        // Bullet takes a mass of 0 as static, so a dynamic body's mass is kept above it.
        float mass = std::max(settings.GetMass(), 1e-7f);
        btVector3 inertia(0, 0, 0);
        rb.getCollisionShape()->calculateLocalInertia(mass, inertia);
        rb.setMassProps(mass, inertia);
        rb.updateInertiaTensor();
    }
    // The flag keeps a later change of the world's gravity from overwriting the zero set on a body
    // that doesn't use it.
    if (settings.GetUseGravity() && !kinematic) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(ToBt(State().gravity));
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
}
}  // namespace

// Updates the live body in place. Whether it is dynamic was settled in Attach, so a switch to or
// from kinematic needs a Rebuild instead. The body is woken because a sleeping one would not react
// to its new settings.
void ApplyRigidbody(Body& body) {
    auto* rb = btRigidBody::upcast(body.object.get());
    if (rb == nullptr || body.rigidbody == nullptr) return;
    ApplySettings(*rb, *body.rigidbody, !body.dynamic);
    rb->activate(true);
}

// The body must not be in a world yet: its fields are overwritten without removing an earlier
// object. A collider without a scene is left with no world, so its queries come back empty.
void Attach(Body& body) {
    Collider& collider = *body.owner;
    GameObject& go = collider.GetGameObject();
    Scene* scene = go.GetScene();
    if (scene == nullptr) return;
    PhysicsWorld& world = WorldFor(scene->GetHandle());
    body.world = &world;
    body.sceneHandle = scene->GetHandle();

    const Transform& t = go.GetTransform();
    body.scale = SafeScale(t.GetLossyScale());
    // BodyPose reads the centre, so this has to be set before the pose is taken.
    body.center = Access::Center(collider);
    body.shape = Access::Shape(collider, body.scale);
    body.rigidbody = collider.AttachedRigidbody();
    body.dynamic = false;
    btTransform pose = BodyPose(body);

    if (body.rigidbody != nullptr) {
        bool kinematic = body.rigidbody->IsKinematic();
        if (!kinematic && Access::Concave(collider)) {
            Log::Warning("A non-convex mesh collider can't be a dynamic body; it moves as kinematic", &collider);
            kinematic = true;
        }
        body.dynamic = !kinematic;
        // Mass 1 only makes Bullet add the body as dynamic; ApplySettings puts in the real mass
        // and inertia. A kinematic body needs mass 0.
        btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.0f : 1.0f, nullptr, body.shape.get());
        info.m_startWorldTransform = pose;
        auto rb = std::make_unique<btRigidBody>(info);
        if (kinematic) {
            rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // A kinematic body is moved from outside the simulation, so it must not fall asleep.
            rb->setActivationState(DISABLE_DEACTIVATION);
        }
        // CollectContacts finds its way from a Bullet object back to the Body through this
        // pointer.
        rb->setUserPointer(&body);
        if (!body.rigidbody->GetUseGravity() || kinematic) rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        world.dynamics.addRigidBody(rb.get());
        ApplySettings(*rb, *body.rigidbody, kinematic);
        if (!kinematic) {
            // A new Bullet body starts at rest, so after a rebuild its motion has to come from the
            // Rigidbody.
            rb->setLinearVelocity(ToBt(body.rigidbody->GetVelocity()));
            rb->setAngularVelocity(ToBt(body.rigidbody->GetAngularVelocity()));
        }
        body.object = std::move(rb);
    } else {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(body.shape.get());
        object->setWorldTransform(pose);
        object->setUserPointer(&body);
        world.dynamics.addCollisionObject(object.get());
        body.object = std::move(object);
    }
    // Sync compares against this matrix to tell whether the Transform has changed since.
    body.synced = t.LocalToWorldMatrix();
    world.bodies.push_back(&body);
}

// Bullet holds raw pointers, so the object leaves the world before it is freed, and it is freed
// before the shape it points to.
void Detach(Body& body) {
    PhysicsWorld* world = body.world;
    if (world == nullptr) return;
    if (auto* rb = btRigidBody::upcast(body.object.get()))
        world->dynamics.removeRigidBody(rb);
    else
        world->dynamics.removeCollisionObject(body.object.get());
    body.object.reset();
    body.shape.reset();
    body.world = nullptr;
    body.rigidbody = nullptr;
    body.dynamic = false;
    std::erase(world->bodies, &body);
    // Pairs dropped here raise no exit event later, and none is left pointing at a body that is
    // gone.
    std::erase_if(world->touching, [&body](const BodyPair& p) { return p.first == &body || p.second == &body; });

    if (world->bodies.empty()) {
        Registry& r = State();
        // This destroys the world, so a reference to it must not be used after a Detach that may
        // have removed its last body.
        std::erase_if(r.worlds, [world](const std::unique_ptr<PhysicsWorld>& w) { return w.get() == world; });
        if (r.worlds.empty()) r.fixedStep.Disconnect();
    }
}

void Sync(Body& body) {
    if (body.world == nullptr) return;
    const Transform& t = body.owner->GetTransform();
    const glm::mat4& matrix = t.LocalToWorldMatrix();
    if (matrix == body.synced) return;
    Scene* scene = body.owner->GetGameObject().GetScene();
    glm::vec3 scale = SafeScale(t.GetLossyScale());
    // A new scale needs a new shape, and a move to another scene another world: both rebuild.
    if (scale != body.scale || scene == nullptr || scene->GetHandle() != body.sceneHandle) {
        Access::Rebuild(*body.owner);
        return;
    }
    btTransform pose = BodyPose(body);
    body.object->setWorldTransform(pose);
    if (auto* rb = btRigidBody::upcast(body.object.get())) {
        rb->setInterpolationWorldTransform(pose);
        // A sleeping body moved into the air would otherwise hang there.
        rb->activate(true);
    }
    // Queries can run before the next step, so the broadphase box is brought up to date now.
    body.world->dynamics.updateSingleAabb(body.object.get());
    body.synced = matrix;
}

namespace {
// Holds Refs rather than pointers because an earlier handler may destroy a collider before its
// event is delivered.
struct PendingContact {
    Ref<Collider> a, b;
    int kind;  // 0 enter, 1 stay, 2 exit
    std::vector<ContactPoint> contacts;  // as seen by a
    glm::vec3 relativeVelocity{0};       // of a relative to b
};

// Handlers on inactive or disabled components are skipped. A std::exception from one handler is
// logged, and the rest still run.
void Deliver(Collider& self, const Collision& collision, int kind) {
    for (ICollisionHandler* handler : self.GetGameObject().GetComponents<ICollisionHandler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component != nullptr && !component->IsActiveAndEnabled()) continue;
        try {
            if (kind == 0) handler->OnCollisionEnter(collision);
            else if (kind == 1) handler->OnCollisionStay(collision);
            else handler->OnCollisionExit(collision);
        } catch (const std::exception& error) {
            Log::Exception(error, component);
        }
    }
}

glm::vec3 VelocityOf(const Body* body) {
    auto* rb = btRigidBody::upcast(body->object.get());
    return rb != nullptr ? ToGlm(rb->getLinearVelocity()) : glm::vec3(0);
}

// Compares the pairs touching now with those of the last step: only now is an enter, both times a
// stay, only before an exit. The new set then replaces the old one.
std::vector<PendingContact> CollectContacts(PhysicsWorld& world) {
    std::vector<PendingContact> events;
    std::set<BodyPair> now;
    int manifolds = world.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = world.dispatcher.getManifoldByIndexInternal(i);
        auto* a = static_cast<Body*>(m->getBody0()->getUserPointer());
        auto* b = static_cast<Body*>(m->getBody1()->getUserPointer());
        if (a == nullptr || b == nullptr || a == b) continue;
        std::vector<ContactPoint> points;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // Touching within a hair counts, as resting bodies hover at about that gap.
            if (pt.getDistance() > 0.01f) continue;
            points.push_back({ToGlm(pt.getPositionWorldOnA()), ToGlm(pt.m_normalWorldOnB), pt.getDistance()});
        }
        // Bullet can keep a manifold for two bodies whose boxes merely overlap, so one without
        // close points is no touch.
        if (points.empty()) continue;
        // Ordering by instance ID gives a pair the same key whichever way Bullet reports it: 9 and
        // 4 become (4, 9).
        bool swap = a->owner->GetInstanceID() > b->owner->GetInstanceID();
        BodyPair key = swap ? BodyPair{b, a} : BodyPair{a, b};
        if (!now.insert(key).second) continue;
        // Bullet's normal points from its second body towards its first. After a swap it is turned
        // round, so that it still points towards the key's first collider.
        if (swap)
            for (ContactPoint& point : points) point.normal = -point.normal;
        int kind = world.touching.count(key) ? 1 : 0;
        events.push_back({Ref<Collider>(key.first->owner), Ref<Collider>(key.second->owner), kind, std::move(points),
                          VelocityOf(key.first) - VelocityOf(key.second)});
    }
    // Detach removes a body's pairs, so both bodies of an old pair are still attached and can be
    // read here. An exit carries no contact points.
    for (const BodyPair& old : world.touching)
        if (!now.count(old))
            events.push_back({Ref<Collider>(old.first->owner), Ref<Collider>(old.second->owner), 2, {},
                              VelocityOf(old.first) - VelocityOf(old.second)});
    world.touching = std::move(now);
    return events;
}
}  // namespace

void Step(float step) {
    Physics::SyncTransforms();
    // Events are gathered over every world first: handlers may add or remove colliders.
    std::vector<PendingContact> events;
    for (size_t w = 0; w < State().worlds.size(); ++w) {
        PhysicsWorld& world = *State().worlds[w];
        // With 0 substeps Bullet advances once by exactly this step, without splitting it or
        // interpolating.
        world.dynamics.stepSimulation(step, 0, step);
        for (Body* body : world.bodies) {
            // Static and kinematic bodies follow their Transform, so only dynamic ones are written
            // back.
            if (!body->dynamic) continue;
            const btTransform& pose = body->object->getWorldTransform();
            Transform& t = body->owner->GetTransform();
            glm::quat rotation = ToGlm(pose.getRotation());
            t.SetRotation(rotation);
            // Reverses the offset in BodyPose. With centre (0, 1, 0), scale 2 and no rotation, a
            // body at y = 5 puts the object at y = 5 - 2 = 3.
            t.SetPosition(ToGlm(pose.getOrigin()) - rotation * (body->center * t.GetLossyScale()));
            // Without this the next Sync would take the simulated move for an outside one and wake
            // the body each step.
            body->synced = t.LocalToWorldMatrix();
        }
        auto found = CollectContacts(world);
        std::move(found.begin(), found.end(), std::back_inserter(events));
    }
    for (const PendingContact& e : events) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (a == nullptr || b == nullptr) continue;
        Collision forA{e.b, Ref<Rigidbody>(b->AttachedRigidbody()), e.contacts, e.relativeVelocity};
        Deliver(*a, forA, e.kind);
        // The handlers on a's side may have destroyed either collider, so both are looked up again
        // before b's side is told.
        a = e.a.Get();
        b = e.b.Get();
        if (a == nullptr || b == nullptr) continue;
        Collision forB{e.a, Ref<Rigidbody>(a->AttachedRigidbody()), e.contacts, -e.relativeVelocity};
        // Each side sees the contact from its own place, so b gets the normals and the relative
        // velocity reversed.
        for (ContactPoint& point : forB.contacts) point.normal = -point.normal;
        Deliver(*b, forB, e.kind);
    }
}
}  // namespace Engine::PhysicsDetail
