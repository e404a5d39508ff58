#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "game/Core/Economics/Upgrader.h"

namespace Korvath::UI {

// The button of a paid upgrade: interactable exactly when the upgrader can upgrade, a click upgrades.
// While enabled it refreshes after each upgrade and at every change of the paying currency, so money
// earned with the screen open enables it. Subclasses extending OnEnable or OnDisable call these first.
class UpgradeButton : public Engine::Component {
public:
    void UpdateView();
    void OnClick();

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "UpgradeButton"; }

    Engine::Ref<Core::Economics::Upgrader> _upgrader;
    Engine::Ref<Engine::Button> _button;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ConnectionList _connections;
};
}  // namespace Korvath::UI
