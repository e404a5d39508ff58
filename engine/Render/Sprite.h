#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Core/Object.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/Texture2D.h"

namespace Engine {

// A pixel rectangle of a texture with a pivot and a scale (pixels per world unit), plus an optional
// nine-slice border. Holds its texture; shared by the renderers and images that show it.
class Sprite final : public Object, public std::enable_shared_from_this<Sprite> {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    // pivot is normalised in the rect (0,0 bottom-left); border is left, bottom, right, top in pixels.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot,
                                          float pixelsPerUnit = 100.0f, glm::vec4 border = glm::vec4(0));
    // The whole texture, pivot in the centre.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }
    const Rect& GetRect() const { return _rect; }
    glm::vec2 GetPivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const glm::vec4& GetBorder() const { return _border; }
    // Texture coordinates of the rect: min in xy, max in zw.
    glm::vec4 UvRect() const;
    // Size in world units.
    glm::vec2 WorldSize() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }
    // A quad in sprite-local world units around the pivot, made on first use.
    const Mesh& QuadMesh() const;

    std::string_view TypeName() const override { return "Sprite"; }

    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit, glm::vec4 border);

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    glm::vec2 _pivot;
    float _pixelsPerUnit;
    glm::vec4 _border;
    mutable std::unique_ptr<Mesh> _quad;
};
}  // namespace Engine
