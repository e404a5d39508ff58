#include "engine/Render/Material.h"

#include "engine/Render/RenderCodecs.h"

namespace Engine {

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(GetName() + " (Instance)");
    copy->_color = _color;
    copy->_mainTexture = _mainTexture;
    copy->_lit = _lit;
    copy->_transparent = _transparent;
    return copy;
}

void Material::Reflect(Reflector& r) {
    r("_color", _color)("_mainTexture", _mainTexture)("_lit", _lit)("_transparent", _transparent);
}
}  // namespace Engine
