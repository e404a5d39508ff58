#pragma once

// Bullet-side state of the physics module; included by the module's sources only.

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class Collider;
class Rigidbody;

namespace PhysicsDetail {
struct PhysicsWorld;

// One collider's presence in a world. The collision object's user pointer is this Body.
struct Body {
    Collider* owner = nullptr;
    PhysicsWorld* world = nullptr;
    std::shared_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    // The rigidbody this body is the shape of; set while attached, cleared by a rebuild.
    Rigidbody* rigidbody = nullptr;
    bool dynamic = false;
    glm::vec3 center{0};
    glm::vec3 scale{1};
    glm::mat4 synced{0};
    uint64_t sceneHandle = 0;
};

using BodyPair = std::pair<Body*, Body*>;

struct PhysicsWorld {
    explicit PhysicsWorld(uint64_t scene);
    ~PhysicsWorld();

    uint64_t sceneHandle;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Body*> bodies;
    std::set<BodyPair> touching;
};

// Colliders reach their private body through this.
struct Access {
    static Body* BodyOf(const Collider& collider);
    static void Rebuild(Collider& collider);
    static glm::vec3 Center(const Collider& collider);
    static std::shared_ptr<btCollisionShape> Shape(const Collider& collider, const glm::vec3& scale);
    static bool Concave(const Collider& collider);
};

// The world of the scene, made on demand; worlds with no bodies left are freed.
PhysicsWorld& WorldFor(uint64_t sceneHandle);
void Attach(Body& body);
void Detach(Body& body);
// Updates the body from its Transform when that changed since the last sync.
void Sync(Body& body);
const std::vector<std::unique_ptr<PhysicsWorld>>& Worlds();
// Pushes a Rigidbody's settings into the live body.
void ApplyRigidbody(Body& body);
// One fixed step of every world, then the contact events.
void Step(float step);
glm::vec3 GravityValue();
void SetGravityValue(const glm::vec3& gravity);

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
// The part [enter, exit] of the ray within maxDistance that crosses the box grown by a pad; false when
// none does. Bullet's hit fraction is precise on such a short segment, not on a very long ray.
bool ClipRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, const btVector3& min,
             const btVector3& max, float& enter, float& exit);
// A scale Bullet can use: magnitudes, never zero.
glm::vec3 SafeScale(const glm::vec3& scale);
}  // namespace PhysicsDetail
}  // namespace Engine
