/*
 * Keeps each object's local position, rotation and scale, and derives world values by walking up
 * the parents. The world matrix is cached: setters mark it dirty down the hierarchy, and the next
 * read rebuilds it together with any dirty ancestors. World setters convert their value into the
 * parent's space and go through the local setters, so invalidation happens in one place.
 * Reparenting and reordering hand the owning pointer from one list to another through the
 * GameObject.
 */
#include "engine/Core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"

namespace Engine {
namespace {
// Brings an angle into the range from 0 up to 360: -90 becomes 270 and 450 becomes 90.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // Values a hair under 360 read better as 0.
    if (wrapped > 359.9999f) wrapped = 0;
    return wrapped;
}
}  // namespace

// The rightmost factor acts first, so Z is applied, then X, then Y. QuatToEuler relies on this
// exact order.
glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& rotation) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&m](int row, int col) { return m[col][row]; };
    // For the Y * X * Z order this matrix entry is minus the sine of X. Rounding can push it
    // slightly past 1, where asin would return NaN, hence the clamp.
    float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // With X near 90 or -90 degrees, Y and Z turn about the same axis and only their
        // combination is known. Z is set to 0 and Y takes the whole turn: (90, 30, 10) reads back
        // as (90, 20, 0), the same rotation.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {WrapDegrees(d.x), WrapDegrees(d.y), WrapDegrees(d.z)};
}

void Transform::MarkDirty() {
    // A dirty transform has only dirty descendants, because reading a child's matrix cleans its
    // ancestors first. The walk can therefore stop here, and repeated setter calls between two
    // reads cost little.
    if (_dirty) return;
    _dirty = true;
    for (const auto& child : GetGameObject().Children()) child->GetTransform().MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    _localPosition = position;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& rotation) {
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    MarkDirty();
}
glm::vec3 Transform::GetLocalEulerAngles() const { return QuatToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

// Scale is applied first, then rotation, then translation, then the parent's matrix. The returned
// reference is to the cache, so its contents change with a later rebuild.
const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (_dirty) {
        glm::mat4 local = glm::translate(glm::mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1), _localScale);
        Transform* parent = GetParent();
        _world = parent ? parent->LocalToWorldMatrix() * local : local;
        _dirty = false;
    }
    return _world;
}

glm::vec3 Transform::GetPosition() const { return glm::vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& position) {
    Transform* parent = GetParent();
    SetLocalPosition(parent ? glm::vec3(parent->WorldToLocalMatrix() * glm::vec4(position, 1)) : position);
}

glm::quat Transform::GetRotation() const {
    Transform* parent = GetParent();
    // Rotations are multiplied along the chain instead of being taken from the world matrix, where
    // scale is mixed in.
    return parent ? parent->GetRotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    Transform* parent = GetParent();
    SetLocalRotation(parent ? glm::inverse(parent->GetRotation()) * rotation : rotation);
}

glm::vec3 Transform::GetEulerAngles() const { return QuatToEuler(GetRotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::GetLossyScale() const {
    Transform* parent = GetParent();
    // This is a product per axis, which ignores the skew that a rotated child gets under an
    // unevenly scaled parent.
    return parent ? parent->GetLossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const { return GetRotation() * direction; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(GetRotation()) * direction;
}
glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    // The fourth component is 0, so translation drops out while rotation and scale still apply;
    // TransformDirection leaves out scale too.
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(vector, 0));
}

// Multiplying the delta on the right turns about the object's own axes; on the left of the world
// rotation it turns about the world's axes.
void Transform::Rotate(const glm::vec3& degrees, Space space) {
    glm::quat delta = EulerToQuat(degrees);
    if (space == Space::Self)
        SetLocalRotation(_localRotation * delta);
    else
        SetRotation(delta * GetRotation());
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    if (glm::length(axis) < 1e-12f) return;
    glm::quat delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self)
        SetLocalRotation(_localRotation * delta);
    else
        SetRotation(delta * GetRotation());
}

void Transform::Translate(const glm::vec3& offset, Space space) {
    // A Self offset is rotated but not scaled: (0, 0, 2) on an object turned 90 degrees about Y
    // moves it 2 world units along X, whatever its scale.
    SetPosition(GetPosition() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 forward = target - GetPosition();
    if (glm::length(forward) < 1e-12f) return;
    forward = glm::normalize(forward);
    glm::vec3 right = glm::cross(up, forward);
    // When up is parallel to the view direction the cross product vanishes, so the X axis stands
    // in. Looking straight up with the default up gives a right vector of (0, 0, 1).
    if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(1, 0, 0), forward);
    right = glm::normalize(right);
    glm::vec3 newUp = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, newUp, forward)));
}

Transform* Transform::GetParent() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = GetGameObject();
    if (parent == GetParent()) return;
    // A cycle would make every walk up the parents endless.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("A transform cannot become a child of itself or of its own child", &self);
        return;
    }
    // The world pose must be read before the move, while the old parent still defines it.
    glm::vec3 position = GetPosition();
    glm::quat rotation = GetRotation();
    glm::vec3 scale = GetLossyScale();

    GameObject* parentObject = parent ? &parent->GetGameObject() : nullptr;
    Scene* scene = parentObject ? parentObject->GetScene() : self.GetScene();
    self.AttachTo(self.DetachFromOwner(), parentObject, scene);
    // Clearing the flag first gets MarkDirty past its early return, so the whole subtree is
    // invalidated under the new parent.
    _dirty = false;
    MarkDirty();

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        glm::vec3 parentScale = parent ? parent->GetLossyScale() : glm::vec3(1);
        // A parent axis scaled to nearly zero divides by 1 instead, which keeps the result finite.
        // Otherwise a world scale of 2 under a parent scale of 4 becomes a local 0.5.
        auto safe = [](float s) { return std::abs(s) < 1e-12f ? 1.0f : s; };
        SetLocalScale(scale / glm::vec3(safe(parentScale.x), safe(parentScale.y), safe(parentScale.z)));
    }
    // Activity is updated after the pose is settled; a root counts as having an active parent.
    self.UpdateActiveInHierarchy(parentObject ? parentObject->ActiveInHierarchy() : true);
}

int Transform::ChildCount() const { return static_cast<int>(GetGameObject().Children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = GetGameObject().Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[index]->GetTransform();
}

// Searches direct children only and returns the first match, or null.
Transform* Transform::Find(std::string_view name) const {
    for (const auto& child : GetGameObject().Children())
        if (child->GetName() == name) return &child->GetTransform();
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    GameObject& self = GetGameObject();
    const auto& siblings = self.Parent() ? self.Parent()->Children() : self.GetScene()->Roots();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &self) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = GetGameObject();
    // Parent and scene are read before the detach so the object goes back to the same list. The
    // index counts positions with this object already taken out.
    GameObject* parent = self.Parent();
    Scene* scene = self.GetScene();
    self.AttachTo(self.DetachFromOwner(), parent, scene, std::max(index, 0));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as a child of itself here.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->GetParent())
        if (t == &ancestor) return true;
    return false;
}
}  // namespace Engine
