/*
 * Keeps the camera listed in Graphics while it is enabled, builds its matrices and converts points
 * between world, viewport and screen. Viewport x and y run from 0 to 1 across the picture, and z
 * is the distance along the camera's forward axis. The screen methods only scale by the pixel size
 * and leave the rest to the viewport ones. MakeView gathers matrices, clear settings, target and
 * lights into one CameraView.
 */
#include "engine/Render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Light.h"
#include "engine/Render/RenderCodecs.h"
#include "engine/Render/Screen.h"

namespace Engine {

void Camera::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("_orthographic", _orthographic)("_fieldOfView", _fieldOfView)("_orthographicSize", _orthographicSize);
    r("_nearClipPlane", _nearClipPlane)("_farClipPlane", _farClipPlane)("_cullingMask", _cullingMask);
    r("_backgroundColor", _backgroundColor)("_clearFlags", _clearFlags)("_depth", _depth);
    r("_targetTexture", _targetTexture)("_mainCamera", _mainCamera);
}

// The first camera flagged as main wins; failing that, the first one without a target texture.
// Null when neither exists.
Camera* Camera::Main() {
    const auto& cameras = Graphics::Cameras();
    for (Camera* c : cameras)
        if (c->_mainCamera) return c;
    for (Camera* c : cameras)
        if (!c->_targetTexture) return c;
    return nullptr;
}

void Camera::OnEnable() { Graphics::Add(this); }
void Camera::OnDisable() { Graphics::Remove(this); }

int Camera::PixelWidth() const { return _targetTexture ? _targetTexture->Width() : Screen::Width(); }
int Camera::PixelHeight() const { return _targetTexture ? _targetTexture->Height() : Screen::Height(); }

float Camera::Aspect() const {
    int h = PixelHeight();
    // A height of zero gives 1 instead of a division by zero.
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Built from position and rotation alone, so the object's scale does not stretch the view. The
    // point conversions below leave scale out as well and must stay in step with this.
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1), t.GetPosition()) * glm::mat4_cast(t.GetRotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (_orthographic) {
        // The size is half the visible height: 5 at aspect 2 shows 10 units by 20.
        float h = _orthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, _nearClipPlane, _farClipPlane);
    }
    // Left-handed like the orthographic branch, with depth from -1 to 1, so both look along +z.
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect, _nearClipPlane, _farClipPlane);
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform& t = GetTransform();
    glm::quat rotation = t.GetRotation();
    glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    glm::vec2 half;
    if (_orthographic) {
        half = {_orthographicSize * Aspect(), _orthographicSize};
    } else {
        // Half the visible height at that distance: with a 90 degree field of view and z 10 it is
        // 10, so viewport (1, 0.5) at aspect 1 lies at (10, 0, 10) before rotation.
        float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f) * viewport.z;
        half = {tanHalf * Aspect(), tanHalf};
    }
    glm::vec3 local(ndc.x * half.x, ndc.y * half.y, viewport.z);
    return t.GetPosition() + rotation * local;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform& t = GetTransform();
    glm::vec3 local = glm::inverse(t.GetRotation()) * (world - t.GetPosition());
    glm::vec2 half;
    if (_orthographic) {
        half = {_orthographicSize * Aspect(), _orthographicSize};
    } else {
        // Behind the camera z is negative and x and y come out mirrored, so callers need the
        // returned z to tell.
        float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f) * local.z;
        half = {tanHalf * Aspect(), tanHalf};
    }
    // A point level with a perspective camera has no projection; the centre is returned instead of
    // dividing by zero.
    if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, local.z};
    glm::vec2 ndc(local.x / half.x, local.y / half.y);
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint({screen.x / PixelWidth(), screen.y / PixelHeight(), screen.z});
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * PixelWidth(), v.y * PixelHeight(), v.z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    glm::vec3 nearPoint = ScreenToWorldPoint({screen, _nearClipPlane});
    if (_orthographic) return Ray(nearPoint, GetTransform().Forward());
    // Any second depth would do for the direction; one unit past the near plane keeps the two
    // points apart.
    glm::vec3 farPoint = ScreenToWorldPoint({screen, _nearClipPlane + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

CameraView Camera::MakeView() const {
    CameraView view;
    view.view = WorldToCameraMatrix();
    view.projection = ProjectionMatrix();
    view.clearColor = _backgroundColor;
    view.clearFlags = _clearFlags;
    // A plain pointer: the camera's reference has to keep the texture alive while the view is in
    // use.
    view.target = _targetTexture.get();
    view.width = PixelWidth();
    view.height = PixelHeight();
    view.ambient = glm::vec3(RenderSettings::AmbientLight());
    for (const Light* light : Graphics::Lights()) {
        // A light counts only if its mask shares a bit with the camera's: masks 1 and 2 do not
        // meet, 3 and 2 do.
        if ((_cullingMask & light->GetCullingMask()) == 0) continue;
        view.lights.push_back(
            {light->GetTransform().Forward(), glm::vec3(light->GetColor()) * light->GetIntensity()});
    }
    return view;
}

void Camera::Render() { Graphics::RenderCamera(*this); }
}  // namespace Engine
