#pragma once

#include <memory>

#include "engine/Render/Renderer.h"
#include "engine/Render/Sprite.h"

namespace Engine {

// Draws a sprite as a blended, unlit quad in the object's plane, tinted by its colour.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool GetFlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool GetFlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    Bounds GetBounds() const override;
    bool CollectDrawCalls(std::vector<DrawCall>& out) const override;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "SpriteRenderer"; }

private:
    glm::mat4 Model() const;

    std::shared_ptr<Sprite> _sprite;
    Color _color{1, 1, 1, 1};
    bool _flipX = false;
    bool _flipY = false;
    // The sprite's texture goes into this per-renderer material at draw time.
    std::shared_ptr<Material> _spriteMaterial;
};
}  // namespace Engine
