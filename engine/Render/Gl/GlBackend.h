#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/Render/RenderBackend.h"

namespace Engine {

// OpenGL 3.3 core drawing through libepoxy. Needs a current context for its whole life (the Window
// makes one and owns both). Meshes, textures and render targets are uploaded on first use and again
// when their version changes; they are freed when their object goes.
class GlBackend final : public RenderBackend {
public:
    explicit GlBackend(std::function<void()> present);
    ~GlBackend() override;

    std::string_view Name() const override { return "gl"; }
    void BeginFrame(glm::ivec2 screenSize) override;
    void DrawCamera(const CameraView& view, std::span<const DrawCall> calls) override;
    void DrawOverlay(const OverlayList& overlay, glm::ivec2 screenSize) override;
    void ReadPixels(const RenderTexture* source, glm::ivec2 screenSize, Texture2D& dest) override;
    void EndFrame() override;
    void ReleaseResource(uint64_t instanceId) override;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};
}  // namespace Engine
