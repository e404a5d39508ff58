#pragma once

#include <memory>

#include "engine/Render/Camera.h"
#include "engine/Render/RenderTexture.h"
#include "engine/Render/Sprite.h"

namespace QuovarExtentions {

// Captures a camera's view into a new sprite. The sprite owns its texture: both go with the last holder
// of the sprite, so repeated captures do not pile up images.
struct CameraTools {
    // With the size of the camera's target texture; null when it has none.
    static std::shared_ptr<Engine::Sprite> CaptureScreen(Engine::Camera& camera);
    static std::shared_ptr<Engine::Sprite> CaptureScreen(Engine::Camera& camera, int width, int height);
    // Renders into `renderTexture` (made the camera's target for the render, then none again).
    static std::shared_ptr<Engine::Sprite> CaptureScreen(Engine::Camera& camera,
                                                         const std::shared_ptr<Engine::RenderTexture>& renderTexture,
                                                         int width, int height);
};
}  // namespace QuovarExtentions
