#pragma once

#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Core/Component.h"
#include "engine/Render/Color.h"
#include "engine/Physics/Ray.h"
#include "engine/Render/RenderBackend.h"
#include "engine/Render/RenderTexture.h"

namespace Engine {

// A view into the scene. It looks along its transform's forward (+z) with y up. Screen points are pixels
// of its target (the screen, or its target texture) from the bottom-left corner; their z is the distance
// in front of the camera along its forward axis.
class Camera final : public Component {
public:
    // The first enabled camera marked main, else the first enabled camera that draws to the screen.
    static Camera* Main();

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float GetFieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float GetOrthographicSize() const { return _orthographicSize; }  // half the view height, world units
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float GetNearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float GetFarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    // Bit i set: objects on layer i are drawn.
    int GetCullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    const Color& GetBackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    CameraClearFlags GetClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    // Cameras draw in increasing depth.
    float GetDepth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    const std::shared_ptr<RenderTexture>& GetTargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _targetTexture = std::move(target); }
    bool IsMainCamera() const { return _mainCamera; }
    void SetMainCamera(bool main) { _mainCamera = main; }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // Viewport points are normalised: (0,0) bottom-left, (1,1) top-right.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    // From the near plane through the screen point (orthographic: parallel to forward).
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // Draws this camera once now into its target.
    void Render();
    CameraView MakeView() const;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "Camera"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    int _cullingMask = -1;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    float _depth = 0;
    std::shared_ptr<RenderTexture> _targetTexture;
    bool _mainCamera = false;
};
}  // namespace Engine
