/*
 * Keeps the registered cameras, renderers and lights and turns them into back end calls each
 * frame. Adding a camera also hooks RenderFrame into the player loop. Between BeginFrame and
 * EndFrame, RenderFrame has RenderCamera cull by layer, sort and submit the draw calls of each
 * camera, then draws the overlay and serves the captures. Everything works on one shared state
 * object, scratch lists included, so RenderCamera must not be entered again while it is
 * collecting.
 */
#include "engine/Render/Graphics.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/SystemHook.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Light.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Screen.h"
#include "engine/Render/Texture2D.h"

namespace Engine {
namespace {
struct GraphicsState {
    std::unique_ptr<RenderBackend> backend = std::make_unique<NullBackend>();
    // Borrowed pointers in registration order; each component must be removed before it dies.
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Light*> lights;
    Event<OverlayList&> overlayBuilders;
    OverlayList overlay;
    std::vector<std::function<void(const Texture2D&)>> captures;
    SystemHook renderHook;
    int drawCalls = 0;

    // One renderer's run inside calls, held as indices because calls may reallocate while it
    // grows. A renderer that appends calls 5, 6 and 7 gets first 5 and count 3.
    struct Item {
        size_t first, count;
        bool transparent;
        int sortingOrder;
        float depth;
    };
    // Scratch for RenderCamera, kept here so the capacity carries over from camera to camera.
    std::vector<DrawCall> calls;
    std::vector<DrawCall> ordered;
    std::vector<Item> items;
};

// Never destroyed: components and textures may unregister during static destruction.
GraphicsState& State() {
    static auto* state = new GraphicsState;
    return *state;
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // Erasing in place keeps the order of the rest, which decides ties in drawing; an item not in
    // the list is ignored.
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
}  // namespace

void Screen::SetSize(int width, int height) {
    // A size of 0 x 0 becomes 1 x 1, so dividing by either side stays defined.
    _width = std::max(1, width);
    _height = std::max(1, height);
}

void Graphics::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // Null falls back to the null back end, so callers never test for one. The old back end is
    // destroyed here, which invalidates references taken from Backend().
    State().backend = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

RenderBackend& Graphics::Backend() { return *State().backend; }

void Graphics::Install() { State().renderHook.Ensure(Phase::Render, [] { RenderFrame(); }); }

Event<OverlayList&>& Graphics::OverlayBuilders() { return State().overlayBuilders; }

void Graphics::CaptureNextFrame(std::function<void(const Texture2D&)> callback) {
    State().captures.push_back(std::move(callback));
}

void Graphics::RequestScreenshot(std::filesystem::path path) {
    // The closure owns the path because it runs later, inside RenderFrame.
    CaptureNextFrame([path = std::move(path)](const Texture2D& image) {
        if (image.SavePNG(path))
            Log::Info("Screenshot written to " + path.string() + " (" + std::to_string(image.Width()) + "x" +
                      std::to_string(image.Height()) + ")");
    });
}

void Graphics::RenderFrame() {
    GraphicsState& s = State();
    glm::ivec2 screen = Screen::Size();
    s.drawCalls = 0;
    s.backend->BeginFrame(screen);

    // Off-screen cameras first, so a screen camera may show what they drew this frame.
    std::vector<Camera*> cameras = s.cameras;
    // Sorting a copy keeps the registration order and lets the list change while cameras draw.
    // Equal depths stay in registration order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        bool at = a->GetTargetTexture() != nullptr, bt = b->GetTargetTexture() != nullptr;
        if (at != bt) return at;
        return a->GetDepth() < b->GetDepth();
    });
    for (Camera* camera : cameras) RenderCamera(*camera);

    s.overlay.Clear();
    s.overlayBuilders.Raise(s.overlay);
    if (!s.overlay.indices.empty()) s.backend->DrawOverlay(s.overlay, screen);

    if (!s.captures.empty()) {
        // Taking the list first means a callback that asks for another capture gets the next
        // frame, and cannot disturb this loop.
        auto captures = std::move(s.captures);
        s.captures.clear();
        // All callbacks share this one image, which dies with the block; they must copy what they
        // want to keep.
        Texture2D image(screen.x, screen.y, "Screen");
        s.backend->ReadPixels(nullptr, screen, image);
        for (auto& capture : captures) capture(image);
    }
    // Comes after the read-back, since a GL back buffer is undefined once swapped.
    s.backend->EndFrame();
}

void Graphics::RenderCamera(Camera& camera) {
    GraphicsState& s = State();
    CameraView view = camera.MakeView();
    s.calls.clear();
    s.items.clear();
    int mask = camera.GetCullingMask();
    for (const Renderer* renderer : s.renderers) {
        int layer = renderer->GetGameObject().GetLayer();
        // The range test keeps the shift valid. Layer 3 needs bit 8 of the mask; a mask of -1
        // admits layers 0 to 31.
        if (layer < 0 || layer > 31 || (mask & (1 << layer)) == 0) continue;
        size_t first = s.calls.size();
        bool transparent = renderer->CollectDrawCalls(s.calls);
        // No calls, no item, so every item covers at least one call.
        if (s.calls.size() == first) continue;
        float depth = 0;
        // View-space z of the bounds' centre; opaque items never compare it, so they keep 0.
        if (transparent) depth = (view.view * glm::vec4(renderer->GetBounds().Center(), 1)).z;
        s.items.push_back({first, s.calls.size() - first, transparent, renderer->GetSortingOrder(), depth});
    }
    // Opaque in registration order, then blended ones by sorting order and back to front.
    std::stable_sort(s.items.begin(), s.items.end(), [](const GraphicsState::Item& a, const GraphicsState::Item& b) {
        if (a.transparent != b.transparent) return !a.transparent;
        // Calling two opaque items equal makes the stable sort keep their order.
        if (!a.transparent) return false;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // The larger z goes first: 8 is drawn before 3.
        return a.depth > b.depth;
    });
    s.ordered.clear();
    for (const auto& item : s.items)
        s.ordered.insert(s.ordered.end(), s.calls.begin() + static_cast<std::ptrdiff_t>(item.first),
                         s.calls.begin() + static_cast<std::ptrdiff_t>(item.first + item.count));
    // Adds up over the cameras until RenderFrame resets it; overlay batches are not counted.
    s.drawCalls += static_cast<int>(s.ordered.size());
    s.backend->DrawCamera(view, s.ordered);
}

void Graphics::ReadPixels(const RenderTexture* source, Texture2D& dest) {
    State().backend->ReadPixels(source, Screen::Size(), dest);
}

const std::vector<Camera*>& Graphics::Cameras() { return State().cameras; }
const std::vector<Renderer*>& Graphics::Renderers() { return State().renderers; }
const std::vector<Light*>& Graphics::Lights() { return State().lights; }
int Graphics::FrameDrawCalls() { return State().drawCalls; }

// Reached from destructors such as Mesh's, possibly during static destruction, which is why the
// state must outlive them.
void Graphics::ResourceDestroyed(uint64_t instanceId) { State().backend->ReleaseResource(instanceId); }

void Graphics::Add(Camera* camera) {
    Install();
    State().cameras.push_back(camera);
}
void Graphics::Remove(Camera* camera) { Erase(State().cameras, camera); }
void Graphics::Add(Renderer* renderer) { State().renderers.push_back(renderer); }
void Graphics::Remove(Renderer* renderer) { Erase(State().renderers, renderer); }
void Graphics::Add(Light* light) { State().lights.push_back(light); }
void Graphics::Remove(Light* light) { Erase(State().lights, light); }
}  // namespace Engine
