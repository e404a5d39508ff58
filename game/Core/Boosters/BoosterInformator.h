/*
 * Relays a booster's use to listeners that know only this asset. The booster calls InvokeBeforeUse
 * ahead of its own used event and InvokeUsed after it. The arguments are a temporary that lives
 * only during the Invoke call, so a listener must copy what it wants to keep.
 */
#pragma once

#include "engine/Core/EditorEvent.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/Boosters/BoosterInfo.h"

namespace Core::Boosters {

// Announces every booster use, before and after it acts (a shared asset).
class BoosterInformator final : public Engine::ScriptableObject {
public:
    Engine::EditorEvent<const BoosterInfoArgs&>& BeforeUse() { return _beforeUse; }
    Engine::EditorEvent<const BoosterInfoArgs&>& BoosterUsed() { return _boosterUsed; }

    void InvokeBeforeUse(Engine::GameObject* sender, BoosterInfo* info) {
        _beforeUse.Invoke(BoosterInfoArgs(sender, info));
    }
    void InvokeUsed(Engine::GameObject* sender, BoosterInfo* info) {
        _boosterUsed.Invoke(BoosterInfoArgs(sender, info));
    }

    void Reflect(Engine::Reflector& r) override;

private:
    Engine::EditorEvent<const BoosterInfoArgs&> _boosterUsed;
    Engine::EditorEvent<const BoosterInfoArgs&> _beforeUse;
};
}  // namespace Core::Boosters
