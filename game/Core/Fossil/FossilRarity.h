#pragma once

#include <memory>
#include <string>

#include "engine/Data/ScriptableObject.h"
#include "engine/Render/Color.h"
#include "engine/Render/Sprite.h"

namespace Core::Fossil {

// A fossil rarity (asset under "FossilRarity/"); its name is the translation key of the rarity's caption.
class FossilRarity : public Engine::ScriptableObject {
public:
    // Read on first use and kept by the asset.
    const std::shared_ptr<Engine::Sprite>& Frame();
    const Engine::Color& Color() const { return _color; }

    void Reflect(Engine::Reflector& r) override;

private:
    std::string _frame;
    Engine::Color _color{1, 1, 1, 1};
    std::shared_ptr<Engine::Sprite> _frameSprite;
    bool _frameRead = false;
};
}  // namespace Core::Fossil
