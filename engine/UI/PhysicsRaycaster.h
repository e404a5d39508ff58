#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/UI/EventSystem.h"

namespace Engine {
class Camera;

// Lets the event system's pointers reach 3D objects with colliders: on a camera's object, it casts the
// pointer's ray from that camera against the layers the camera draws and reports the nearest hit, with its
// world point, so the press result handlers read (PointerEventData::pointerPressRaycast) says where the
// object was touched. Registered with the event system while enabled.
class PhysicsRaycaster final : public Component, public IRaycaster {
public:
    // The camera on this object, or null.
    Camera* EventCamera() const;
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) override;

    // Registers the type for data files (repeating is harmless).
    static void RegisterType();
    std::string_view TypeName() const override { return "PhysicsRaycaster"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
}  // namespace Engine
