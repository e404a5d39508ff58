#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Ref.h"
#include "game/Core/Boosters/BoosterInfo.h"
#include "game/Core/Boosters/BoosterInformator.h"

namespace Core::Boosters {

// A booster that acts once, through its used event, and is then destroyed with its object.
class SingleUseBooster final : public Engine::Component {
public:
    BoosterInfo* Info() const { return _info.Get(); }
    Engine::EditorEvent<SingleUseBooster*>& Used() { return _used; }
    void Use();

    void Setup(BoosterInfo* info, BoosterInformator* informator);
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "SingleUseBooster"; }

private:
    Engine::Ref<BoosterInfo> _info;
    Engine::EditorEvent<SingleUseBooster*> _used;
    Engine::Ref<BoosterInformator> _informator;
    bool _spent = false;
};
}  // namespace Core::Boosters
