/*
 * Copies, stores and looks up a material's settings. Named floats and colours live in two separate
 * maps, so one name may exist in both, and neither touches the main colour in _color.
 */
#include "engine/Render/Material.h"

#include "engine/Render/RenderCodecs.h"

namespace Engine {

std::shared_ptr<Material> Material::Clone() const {
    // The texture pointer is shared with the copy, while the property maps are duplicated, so
    // later edits to one material's properties leave the other alone. A field added to the class
    // must be added here too.
    auto copy = std::make_shared<Material>(GetName() + " (Instance)");
    copy->_color = _color;
    copy->_mainTexture = _mainTexture;
    copy->_lit = _lit;
    copy->_transparent = _transparent;
    copy->_shader = _shader;
    copy->_floats = _floats;
    copy->_colors = _colors;
    return copy;
}

void Material::SetFloat(std::string_view name, float value) {
    // The maps' transparent comparator finds a string_view directly; a string is built only for a
    // new name.
    if (auto it = _floats.find(name); it != _floats.end())
        it->second = value;
    else
        _floats.emplace(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? fallback : it->second;
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (auto it = _colors.find(name); it != _colors.end())
        it->second = value;
    else
        _colors.emplace(std::string(name), value);
}

Color Material::GetColor(std::string_view name, const Color& fallback) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? fallback : it->second;
}

bool Material::HasProperty(std::string_view name) const {
    return _floats.find(name) != _floats.end() || _colors.find(name) != _colors.end();
}

void Material::Reflect(Reflector& r) {
    r("_color", _color)("_mainTexture", _mainTexture)("_lit", _lit)("_transparent", _transparent);
    r("_shader", _shader)("_floats", _floats)("_colors", _colors);
}
}  // namespace Engine
