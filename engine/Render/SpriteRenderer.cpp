/*
 * Draws a sprite's quad through the Renderer interface, starting with its own unlit, transparent
 * material in slot 0. While that material is in use, the sprite's texture is put into it whenever
 * draw calls are collected; another material set in slot 0 is used as it stands.
 */
#include "engine/Render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Core/Transform.h"
#include "engine/Render/RenderCodecs.h"

namespace Engine {

SpriteRenderer::SpriteRenderer() : _spriteMaterial(std::make_shared<Material>("Sprite")) {
    _spriteMaterial->SetLit(false);
    _spriteMaterial->SetTransparent(true);
    _materials.push_back(_spriteMaterial);
}

void SpriteRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r("_sprite", _sprite)("_color", _color)("_flipX", _flipX)("_flipY", _flipY);
}

glm::mat4 SpriteRenderer::Model() const {
    glm::vec3 flip(_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f, 1.0f);
    // The flip is multiplied in on the right, so it mirrors the quad about its pivot in local
    // space before the object's own transform applies.
    return glm::scale(GetTransform().LocalToWorldMatrix(), flip);
}

Bounds SpriteRenderer::GetBounds() const {
    if (!_sprite) return {};
    return TransformBounds(_sprite->QuadMesh().GetBounds(), Model());
}

bool SpriteRenderer::CollectDrawCalls(std::vector<DrawCall>& out) const {
    if (!_sprite) return true;
    // An empty list or a null first slot falls back to the renderer's own material.
    const Material* material = _materials.empty() || !_materials.front() ? _spriteMaterial.get() : _materials.front().get();
    if (material == _spriteMaterial.get()) _spriteMaterial->SetMainTexture(_sprite->GetTexture());
    // The draw call takes the addresses of the quad and the material, so the sprite and material
    // must outlive its use.
    out.push_back(DrawCall{&_sprite->QuadMesh(), 0, material, Model(), _color});
    return true;
}
}  // namespace Engine
