#pragma once

#include "game/View/CommonUI/UISound.h"
#include "game/View/UI/ButtonClickHandler.h"

namespace Korvath::UI {

// Plays its clip on the shared interface voice at each click of its button.
class ButtonClickSound final : public ButtonClickHandler {
public:
    void OnClick() override { _player.Play(*this); }

    View::Common::UI::UISoundPlayer& Player() { return _player; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "ButtonClickSound"; }

protected:
    void Awake() override { _player.FindSource(); }

private:
    View::Common::UI::UISoundPlayer _player;
};
}  // namespace Korvath::UI
