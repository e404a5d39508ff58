#pragma once

#include <memory>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "engine/Platform/LocalizedString.h"
#include "engine/Render/Sprite.h"
#include "game/Core/UserInput/EventArgs.h"

namespace Core::Boosters {

// A booster's identity, icon and localized description (an asset per kind of booster).
class BoosterInfo final : public Engine::ScriptableObject {
public:
    const std::shared_ptr<Engine::Sprite>& Icon() const { return _sprite; }
    std::string Description() const { return _info.GetLocalizedString(); }

    void SetDescription(std::string table, std::string key) {
        _info.SetReference(std::move(table), std::move(key));
    }

    void Reflect(Engine::Reflector& r) override;

private:
    std::shared_ptr<Engine::Sprite> _sprite;
    Engine::LocalizedString _info;
};

// Which booster is being used, and of what kind.
class BoosterInfoArgs : public Korvath::UserInput::EventArgs {
public:
    BoosterInfoArgs(Engine::GameObject* sender, BoosterInfo* info) : _sender(sender), _info(info) {}
    Engine::GameObject* Sender() const { return _sender.Get(); }
    BoosterInfo* Info() const { return _info.Get(); }

private:
    Engine::Ref<Engine::GameObject> _sender;
    Engine::Ref<BoosterInfo> _info;
};
}  // namespace Core::Boosters
