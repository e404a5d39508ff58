#pragma once

#include <limits>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Core/Ref.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/LayerMask.h"
#include "engine/Physics/Ray.h"

namespace Engine {
class Scene;
class GameObject;

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
    // The hit triangle of a non-convex mesh collider, else -1.
    int triangleIndex = -1;

    Collider* GetCollider() const { return collider.Get(); }
};

struct ContactPoint {
    glm::vec3 point{0};
    // From the other collider towards this one.
    glm::vec3 normal{0};
    float separation = 0;
};

// One side's view of a contact: the other collider and where they touch.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    std::vector<ContactPoint> contacts;
    glm::vec3 relativeVelocity{0};
};

// Components on a collider's object that implement this hear of its contacts after each fixed step:
// Enter in the first step the two touch, Stay in each later one, Exit in the first step they part.
// Only pairs with at least one dynamic body touch. Pairs whose collider leaves the world end silently.
class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

// Queries over every loaded scene's physics world, and the simulation settings. Colliders whose object is
// not on a layer of the mask are skipped. Raw pointers returned are borrows for the current call.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             LayerMask mask = LayerMask::All());
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = Infinity, LayerMask mask = LayerMask::All()) {
        return Raycast(Ray(origin, direction), maxDistance, mask);
    }
    // The nearest hit on each collider the ray crosses within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              LayerMask mask = LayerMask::All());
    // Every collider that touches or overlaps the sphere, each once.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                LayerMask mask = LayerMask::All());
    // Whether the two colliders, put at the given poses, overlap; then the direction to move `a` and the
    // distance that separate them.
    static bool ComputePenetration(const Collider& a, const glm::vec3& positionA, const glm::quat& rotationA,
                                   const Collider& b, const glm::vec3& positionB, const glm::quat& rotationB,
                                   glm::vec3& direction, float& distance);

    static glm::vec3 GetGravity();
    static void SetGravity(const glm::vec3& gravity);

    // Brings every collider up to date with its Transform. Steps and queries do it themselves.
    static void SyncTransforms();
    // Runs one fixed step of every world now (the player loop does it at each fixed step).
    static void Simulate(float step);
    // Number of live physics worlds (one per scene with colliders); for tests.
    static int WorldCount();
    static int BodyCount(const Scene& scene);
};
}  // namespace Engine
