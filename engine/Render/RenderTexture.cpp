/*
 * Stores the target's format, raising a width or height below 1 to 1, and reports its instance ID
 * to Graphics on Release and again on destruction.
 */
#include "engine/Render/RenderTexture.h"

#include <algorithm>

#include "engine/Render/Graphics.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, std::string name)
    : Object(std::move(name)), _width(std::max(1, width)), _height(std::max(1, height)), _depthBits(depthBits) {}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Release() { Graphics::ResourceDestroyed(GetInstanceID()); }
}  // namespace Engine
