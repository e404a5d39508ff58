#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Core/Object.h"
#include "engine/Render/Color.h"
#include "engine/Render/Texture2D.h"

namespace Engine {

// How a surface is drawn: a colour times an optional texture, lit by the scene's lights or not, opaque or
// alpha-blended, by a shader of the catalogue in Shader.h, with named float and colour properties that
// shader reads ("_Cracks", "_EmissionColor"). Shared between renderers; Renderer::GetMaterial gives a renderer
// its own copy.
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
    // A name of the shader catalogue (Shader.h): "Standard" unless set.
    const std::string& GetShader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }

    // A property the material does not hold reads as the fallback (the shader's default where it draws).
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetColor(std::string_view name, const Color& value);
    Color GetColor(std::string_view name, const Color& fallback) const;
    bool HasProperty(std::string_view name) const;
    const std::map<std::string, float, std::less<>>& FloatProperties() const { return _floats; }
    const std::map<std::string, Color, std::less<>>& ColorProperties() const { return _colors; }

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "Material"; }

private:
    Color _color{1, 1, 1, 1};
    std::shared_ptr<Texture2D> _mainTexture;
    bool _lit = true;
    bool _transparent = false;
    std::string _shader = "Standard";
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
};
}  // namespace Engine
