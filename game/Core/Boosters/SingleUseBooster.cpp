#include "game/Core/Boosters/SingleUseBooster.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"

namespace Core::Boosters {

void SingleUseBooster::Use() {
    // The object goes at the end of the frame; a second tap before then must not pay out twice.
    if (_spent) return;
    _spent = true;
    if (_informator) _informator->InvokeBeforeUse(&GetGameObject(), _info.Get());
    _used.Invoke(this);
    if (_informator) _informator->InvokeUsed(&GetGameObject(), _info.Get());
    Engine::Destroy(&GetGameObject());
}

void SingleUseBooster::Setup(BoosterInfo* info, BoosterInformator* informator) {
    _info = info;
    _informator = informator;
}

void SingleUseBooster::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_info", _info)("_used", _used)("_informator", _informator);
}
}  // namespace Core::Boosters
