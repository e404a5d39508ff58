#pragma once

#include <memory>
#include <string>

#include "engine/Core/Object.h"

namespace Engine {

// An off-screen colour target (RGBA8) with an optional depth buffer; cameras render into it and
// Graphics::ReadPixels copies it into a Texture2D. The back end keeps the GPU side while it lives.
class RenderTexture final : public Object, public std::enable_shared_from_this<RenderTexture> {
public:
    RenderTexture(int width, int height, int depthBits = 24, std::string name = "RenderTexture");
    ~RenderTexture() override;

    int Width() const { return _width; }
    int Height() const { return _height; }
    int DepthBits() const { return _depthBits; }
    // Frees the GPU side now; it is made again on the next use.
    void Release();

    std::string_view TypeName() const override { return "RenderTexture"; }

private:
    int _width;
    int _height;
    int _depthBits;
};
}  // namespace Engine
