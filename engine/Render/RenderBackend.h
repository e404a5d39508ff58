#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Render/Color.h"

namespace Engine {
class Mesh;
class Material;
class RenderTexture;
class Texture2D;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// One submesh to draw with one material. The pointers are borrowed for the one call they are passed to.
struct DrawCall {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    glm::mat4 model{1};
    // Multiplies the material's colour (sprite renderers' tint).
    Color tint{1, 1, 1, 1};
};

struct DirectionalLightData {
    glm::vec3 direction{0, 0, 1};
    glm::vec3 color{1};
};

// Everything the back end needs to draw one camera.
struct CameraView {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    Color clearColor{0, 0, 0, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    const RenderTexture* target = nullptr;  // null: the screen
    int width = 0;
    int height = 0;
    glm::vec3 ambient{0.25f};
    std::vector<DirectionalLightData> lights;
};

// Screen-space triangles of the UI, in pixels from the bottom-left corner, drawn in order, alpha-blended.
struct OverlayVertex {
    glm::vec2 position;
    glm::vec2 uv;
    Color32 color;
};

struct OverlayBatch {
    const Texture2D* texture = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool clipped = false;
    glm::vec4 clipRect{0};  // x, y, width, height in pixels
};

struct OverlayList {
    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<OverlayBatch> batches;

    void Clear();
    // Starts a new batch when the texture or the clip changes.
    void Use(const Texture2D* texture, bool clipped, const glm::vec4& clipRect);
    // Adds a triangle fan or quad list made of the given vertices (quads: 4 per quad, in order around).
    void AddQuad(const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c, const OverlayVertex& d);
    void AddTriangle(const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c);
};

// The drawing side of Graphics: a GL implementation and one that draws nothing. Main thread only.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string_view Name() const = 0;
    virtual void BeginFrame(glm::ivec2 screenSize) = 0;
    virtual void DrawCamera(const CameraView& view, std::span<const DrawCall> calls) = 0;
    virtual void DrawOverlay(const OverlayList& overlay, glm::ivec2 screenSize) = 0;
    // Copies the whole source (null: the screen as drawn so far this frame) into dest, resizing it.
    virtual void ReadPixels(const RenderTexture* source, glm::ivec2 screenSize, Texture2D& dest) = 0;
    // Shows the frame (the GL back end swaps the window).
    virtual void EndFrame() = 0;
    // A texture, mesh or render texture with this instance id is gone; free what the back end made for it.
    virtual void ReleaseResource(uint64_t /*instanceId*/) {}
};

// Draws nothing; read-backs give a blank (transparent black) image of the source's size.
class NullBackend final : public RenderBackend {
public:
    std::string_view Name() const override { return "null"; }
    void BeginFrame(glm::ivec2) override {}
    void DrawCamera(const CameraView&, std::span<const DrawCall>) override {}
    void DrawOverlay(const OverlayList&, glm::ivec2) override {}
    void ReadPixels(const RenderTexture* source, glm::ivec2 screenSize, Texture2D& dest) override;
    void EndFrame() override {}
};
}  // namespace Engine
