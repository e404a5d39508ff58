/*
 * Turns a pointer position into at most one scene hit for the event system. Raycast builds a ray
 * from the camera on the same object and appends what it finds to the shared result list, leaving
 * earlier entries alone.
 */
#include "engine/UI/PhysicsRaycaster.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/TypeRegistry.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/Camera.h"

namespace Engine {
void PhysicsRaycaster::RegisterType() { TypeRegistry::Component<PhysicsRaycaster>("PhysicsRaycaster"); }

Camera* PhysicsRaycaster::EventCamera() const { return GetGameObject().GetComponent<Camera>(); }

void PhysicsRaycaster::OnEnable() { EventSystem::RegisterRaycaster(*this); }

void PhysicsRaycaster::OnDisable() { EventSystem::UnregisterRaycaster(*this); }

void PhysicsRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) {
    Camera* camera = EventCamera();
    if (camera == nullptr || !camera->IsActiveAndEnabled()) return;
    // The ray starts on the near plane, so what lies beyond the far plane is out of view and of reach.
    float maxDistance = camera->GetFarClipPlane() - camera->GetNearClipPlane();
    // Clip planes that coincide or are swapped leave no depth to search.
    if (maxDistance <= 0) return;
    Ray ray = camera->ScreenPointToRay(data.position);
    // Using the culling mask means an object on a layer the camera skips neither takes the hit nor
    // blocks one behind it.
    auto hit = Physics::Raycast(ray, maxDistance, LayerMask(static_cast<uint32_t>(camera->GetCullingMask())));
    if (!hit) return;
    Collider* collider = hit->GetCollider();
    if (collider == nullptr) return;
    RaycastResult result;
    result.gameObject = Ref<GameObject>(&collider->GetGameObject());
    result.distance = hit->distance;
    result.worldPosition = hit->point;
    result.worldNormal = hit->normal;
    result.screenPosition = data.position;
    result.isUI = false;
    out.push_back(result);
}
}  // namespace Engine
