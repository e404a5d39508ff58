/*
 * Renders a camera into a render texture and copies the bottom-left part of it into a new sprite.
 * The CaptureScreen forms differ in which texture and size they use and meet in ReadInto, which
 * clamps the size, renders, reads the whole texture back and crops it in memory. Without a texture
 * they return null and render nothing.
 */
#include "game/Tools/Camera/CameraTools.h"

#include <algorithm>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Texture2D.h"

namespace QuovarExtentions {
namespace {
std::shared_ptr<Engine::Sprite> ReadInto(Engine::Camera& camera, const Engine::RenderTexture& source, int width,
                                         int height) {
    // A rectangle larger than the render texture cannot be read: take what it has.
    width = std::clamp(width, 1, source.Width());
    // The clamp also lifts zero and negative sizes to 1: asking for 0 by 5000 from a 512 by 256
    // texture gives 1 by 256. It needs a texture of at least 1 by 1, as std::clamp requires low <=
    // high.
    height = std::clamp(height, 1, source.Height());
    // Must come before the read, or the sprite would show what the texture held earlier.
    camera.Render();
    Engine::Texture2D whole(source.Width(), source.Height());
    Engine::Graphics::ReadPixels(&source, whole);
    // The rectangle (0, 0, width, height) from the bottom-left corner, into a texture of that size.
    auto texture = std::make_shared<Engine::Texture2D>(width, height, camera.GetGameObject().GetName() + " capture");
    std::vector<Engine::Color32> pixels;
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    auto all = whole.GetPixels32();
    // Rows are whole.Width() apart in the source but only width apart in the copy: with a source 4
    // wide, pixel (1, 2) is at index 2 * 4 + 1 = 9.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(all[static_cast<size_t>(y) * whole.Width() + x]);
    texture->SetPixels32(pixels);
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)}, {0, 0});
}
}  // namespace

std::shared_ptr<Engine::Sprite> CameraTools::CaptureScreen(Engine::Camera& camera) {
    const auto& target = camera.GetTargetTexture();
    if (target == nullptr) return nullptr;
    return CaptureScreen(camera, target->Width(), target->Height());
}

std::shared_ptr<Engine::Sprite> CameraTools::CaptureScreen(Engine::Camera& camera, int width, int height) {
    // Held by value, so the texture stays alive through the render and the read.
    std::shared_ptr<Engine::RenderTexture> target = camera.GetTargetTexture();
    if (target == nullptr) return nullptr;
    return ReadInto(camera, *target, width, height);
}

std::shared_ptr<Engine::Sprite> CameraTools::CaptureScreen(Engine::Camera& camera,
                                                           const std::shared_ptr<Engine::RenderTexture>& renderTexture,
                                                           int width, int height) {
    if (renderTexture == nullptr) return nullptr;
    // ReadInto reads the texture it is given without setting it as the target, so the camera must
    // be pointed at it first.
    camera.SetTargetTexture(renderTexture);
    auto sprite = ReadInto(camera, *renderTexture, width, height);
    camera.SetTargetTexture(nullptr);
    return sprite;
}
}  // namespace QuovarExtentions
