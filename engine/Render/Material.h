#pragma once

#include <memory>
#include <string>

#include "engine/Core/Object.h"
#include "engine/Render/Color.h"
#include "engine/Render/Texture2D.h"

namespace Engine {

// How a surface is drawn: a colour times an optional texture, lit by the scene's lights or not, opaque or
// alpha-blended. Shared between renderers; Renderer::GetMaterial gives a renderer its own copy.
class Material final : public Object, public std::enable_shared_from_this<Material> {
public:
    explicit Material(std::string name = "Material") : Object(std::move(name)) {}

    // A copy named "<name> (Instance)", as a renderer's own material.
    std::shared_ptr<Material> Clone() const;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    const std::shared_ptr<Texture2D>& GetMainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { _mainTexture = std::move(texture); }
    bool IsLit() const { return _lit; }
    void SetLit(bool lit) { _lit = lit; }
    bool IsTransparent() const { return _transparent; }
    void SetTransparent(bool transparent) { _transparent = transparent; }

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "Material"; }

private:
    Color _color{1, 1, 1, 1};
    std::shared_ptr<Texture2D> _mainTexture;
    bool _lit = true;
    bool _transparent = false;
};
}  // namespace Engine
