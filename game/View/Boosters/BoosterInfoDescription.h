/*
 * A component that listens to a booster informator between enable and disable, and passes each
 * description to a label.
 */
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Text.h"
#include "game/Core/Boosters/BoosterInformator.h"

namespace View::Boosters {

// Shows the description of the booster just used, while enabled.
class BoosterInfoDescription final : public Engine::Component {
public:
    void ShowText(const Core::Boosters::BoosterInfoArgs& arg);
    Engine::EditorEvent<>& TextShown() { return _textShown; }

    // Can be called while enabled: it then subscribes again, to the new informator.
    void Setup(Engine::Text* label, Core::Boosters::BoosterInformator* informator);
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "BoosterInfoDescription"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _used.Disconnect(); }

private:
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Core::Boosters::BoosterInformator> _informator;
    // Runs after each ShowText, as a hook for whatever should follow the text.
    Engine::EditorEvent<> _textShown;
    // Held so that OnDisable can end the subscription, whose listener captures `this`.
    Engine::Connection _used;
};
}  // namespace View::Boosters
