#include "engine/Render/Material.h"

namespace Engine {

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(GetName() + " (Instance)");
    copy->_color = _color;
    copy->_mainTexture = _mainTexture;
    copy->_lit = _lit;
    copy->_transparent = _transparent;
    return copy;
}
}  // namespace Engine
