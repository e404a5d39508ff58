/*
 * Makes sprites from texture rectangles and derives the texture coordinates and quad mesh used to
 * draw them. Create checks and repairs its arguments, while the constructor, public so that
 * make_shared can reach it, checks nothing. The quad is built on first use and kept, so it holds
 * the coordinates worked out from the texture's size at that moment.
 */
#include "engine/Render/Sprite.h"

#include <algorithm>

#include "engine/Core/Log.h"

namespace Engine {

// The Object base is initialised before the members, so the name is read from texture before the
// pointer is moved away.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit, glm::vec4 border)
    : Object(texture ? texture->GetName() : "Sprite"),
      _texture(std::move(texture)),
      _rect(rect),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit),
      _border(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot,
                                       float pixelsPerUnit, glm::vec4 border) {
    if (!texture) {
        Log::Error("Sprite::Create without a texture");
        return nullptr;
    }
    // A rect outside the texture or a scale of zero would give garbage coordinates; keep the sprite usable.
    float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.width > tw ||
        rect.y + rect.height > th) {
        Log::Error("Sprite::Create: rect outside the texture " + texture->GetName());
        // The corner is clamped first because the room left for the size depends on it. In a
        // texture 128 wide, x = 100 with width 50 becomes width 28; a negative width ends as 0.
        rect.x = std::clamp(rect.x, 0.0f, tw);
        rect.y = std::clamp(rect.y, 0.0f, th);
        rect.width = std::clamp(rect.width, 0.0f, tw - rect.x);
        rect.height = std::clamp(rect.height, 0.0f, th - rect.y);
    }
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(pixelsPerUnit > 0)) {
        Log::Error("Sprite::Create: pixelsPerUnit must be positive; 100 is used");
        pixelsPerUnit = 100.0f;
    }
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    if (!texture) return nullptr;
    // The size has to be read before the texture is moved into Create.
    Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Create(std::move(texture), rect, {0.5f, 0.5f}, pixelsPerUnit);
}

glm::vec4 Sprite::UvRect() const {
    // Avoids dividing by zero; the full 0 to 1 range stands in. Otherwise a rect at (32, 0) of 32
    // x 64 in a 128 x 64 texture gives (0.25, 0, 0.5, 1).
    if (!_texture || _texture->Width() == 0 || _texture->Height() == 0) return {0, 0, 1, 1};
    float w = static_cast<float>(_texture->Width()), h = static_cast<float>(_texture->Height());
    return {_rect.x / w, _rect.y / h, (_rect.x + _rect.width) / w, (_rect.y + _rect.height) / h};
}

const Mesh& Sprite::QuadMesh() const {
    if (_quad) return *_quad;
    glm::vec2 size = WorldSize();
    // Puts the pivot at the local origin. A 200 x 100 rect at 100 pixels per unit is 2 x 1 units,
    // and a centred pivot makes it run from (-1, -0.5) to (1, 0.5).
    glm::vec2 min = -_pivot * size, max = min + size;
    glm::vec4 uv = UvRect();
    MeshData data;
    data.Positions = {{min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}};
    data.Normals.assign(4, glm::vec3(0, 0, -1));
    data.Uvs = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    // The corners run bottom-left, bottom-right, top-right, top-left, and the two triangles share
    // the diagonal from 0 to 2. Uvs above must keep the same order.
    data.Submeshes = {{0, 1, 2, 0, 2, 3}};
    data.RecalculateBounds();
    _quad = std::make_unique<Mesh>(std::move(data), GetName() + " quad");
    return *_quad;
}
}  // namespace Engine
