#pragma once

#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Core/Component.h"

namespace Engine {

enum class Space { Self, World };

// Position, rotation and scale of a GameObject relative to its parent; every object has exactly one.
// The hierarchy itself is owned by the GameObjects; a Transform only reads and rearranges it.
class Transform final : public Component {
public:
    glm::vec3 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    glm::quat GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 GetLocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale);
    // Degrees, applied Z then X then Y as the usual game convention.
    glm::vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& position);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 GetEulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 GetLossyScale() const;

    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    glm::vec3 TransformVector(const glm::vec3& vector) const;

    glm::vec3 Forward() const { return GetRotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return GetRotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return GetRotation() * glm::vec3(1, 0, 0); }

    // Rotates by the Euler angles (degrees) about the object's own axes or the world's.
    void Rotate(const glm::vec3& degrees, Space space = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void Translate(const glm::vec3& offset, Space space = Space::Self);
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});

    Transform* GetParent() const;
    // Moves this object under the parent (null: to its scene's roots). The world pose is kept when asked.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform& ancestor) const;

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& rotation);

private:
    friend class GameObject;
    void MarkDirty();

    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
    mutable glm::mat4 _world{1};
    mutable bool _dirty = true;
};
}  // namespace Engine
