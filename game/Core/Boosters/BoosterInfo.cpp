/*
 * Registers the reflected fields of two booster assets, the info with its icon and text and the
 * announcer with its two events.
 */
#include "game/Core/Boosters/BoosterInfo.h"

#include "engine/Data/Reflector.h"
#include "engine/Render/RenderCodecs.h"
#include "game/Core/Boosters/BoosterInformator.h"

namespace Core::Boosters {

void BoosterInfo::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("_sprite", _sprite)("_info", _info);
}

void BoosterInformator::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("_boosterUsed", _boosterUsed)("_beforeUse", _beforeUse);
}
}  // namespace Core::Boosters
