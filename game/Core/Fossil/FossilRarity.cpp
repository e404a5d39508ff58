/*
 * Reads a rarity's frame path and colour from its asset and loads the frame sprite on demand.
 */
#include "game/Core/Fossil/FossilRarity.h"

#include "engine/Data/Reflector.h"
#include "game/Core/Fossil/ArtFiles.h"

namespace Core::Fossil {

const std::shared_ptr<Engine::Sprite>& FossilRarity::Frame() {
    if (!_frameRead) {
        // Set before the load, so a sprite that fails to load stays null and is not tried again.
        _frameRead = true;
        _frameSprite = ArtFiles::LoadSprite(_frame, this);
    }
    return _frameSprite;
}

void FossilRarity::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("_frame", _frame);
    r("_color", _color);
}
}  // namespace Core::Fossil
