#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Core/Event.h"
#include "engine/Render/RenderBackend.h"

namespace Engine {
class Camera;
class Renderer;
class Light;

// The renderer service: the back end, the enabled cameras, renderers and lights, and the frame's drawing
// (cameras by depth, then the UI overlay, then the captures asked for, then the present).
// Components register themselves while enabled. Main thread only.
class Graphics {
public:
    // The null back end is used until another is set.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    static RenderBackend& Backend();
    // Hooks RenderFrame into the player loop's render phase; cameras and canvases call it when enabled,
    // and it hooks again after PlayerLoop::Reset.
    static void Install();

    static void RenderFrame();
    // Draws one camera now into its target (or the screen).
    static void RenderCamera(Camera& camera);
    // Copies a render texture (null: the screen as drawn so far this frame) into dest.
    static void ReadPixels(const RenderTexture* source, Texture2D& dest);

    // Listeners add their screen-space triangles (the UI canvases) after the cameras are drawn.
    static Event<OverlayList&>& OverlayBuilders();
    // The next RenderFrame hands its finished image (before the present) to the callback once.
    static void CaptureNextFrame(std::function<void(const Texture2D&)> callback);
    // The next RenderFrame writes its image as a PNG; the result is logged.
    static void RequestScreenshot(std::filesystem::path path);

    static const std::vector<Camera*>& Cameras();
    static const std::vector<Renderer*>& Renderers();
    static const std::vector<Light*>& Lights();
    static int FrameDrawCalls();

    static void ResourceDestroyed(uint64_t instanceId);

private:
    friend class Camera;
    friend class Renderer;
    friend class Light;
    static void Add(Camera* camera);
    static void Remove(Camera* camera);
    static void Add(Renderer* renderer);
    static void Remove(Renderer* renderer);
    static void Add(Light* light);
    static void Remove(Light* light);
};
}  // namespace Engine
