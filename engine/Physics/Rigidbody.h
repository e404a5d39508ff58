#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/Core/Component.h"

namespace Engine {
class Collider;

enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

// Makes the first collider on its object a moving body. A dynamic body drives its Transform after each
// fixed step; a kinematic one follows its Transform and pushes dynamic bodies. Settings made before a
// collider exists are applied when one joins.
class Rigidbody final : public Component {
public:
    float GetMass() const { return _mass; }
    void SetMass(float mass);
    bool GetUseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints GetConstraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    float GetDrag() const { return _drag; }
    void SetDrag(float drag);
    float GetAngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    glm::vec3 GetVelocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 GetAngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    // A change of velocity now (impulse / mass); ignored for kinematic bodies.
    void AddImpulse(const glm::vec3& impulse);
    bool IsSleeping() const;

    // The collider that is this body's shape, or null.
    Collider* GetBodyCollider() const;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "Rigidbody"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Rebuilds the bodies of the colliders on this object so they take up or drop this rigidbody.
    void RebuildColliders();
    // Pushes the settings into the live body, if any.
    void Apply();

    float _mass = 1;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    float _drag = 0;
    float _angularDrag = 0.05f;
    glm::vec3 _velocity{0};
    glm::vec3 _angularVelocity{0};
};
}  // namespace Engine
