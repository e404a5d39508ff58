/*
 * Keeps a button's interactable state in step with an upgrader and passes clicks on to it.
 * OnEnable connects the sources and OnDisable drops them together; upgrades and currency changes
 * lead to UpdateView, clicks to Upgrade.
 */
#include "game/View/UI/UpgradeButton.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"

namespace Korvath::UI {
void UpgradeButton::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_upgrader", _upgrader)("_button", _button);
}

void UpgradeButton::OnEnable() {
    Core::Economics::Upgrader* upgrader = _upgrader.Get();
    if (upgrader == nullptr || !_button) {
        Engine::Log::Warning("You didn't pass an upgrader and a button to " + GetGameObject().GetName(),
                             this);
        // Nothing is connected when either reference is unset, and the button keeps its present
        // state.
        return;
    }
    _connections += upgrader->Upgraded().AddListener([this] { UpdateView(); });
    _connections += _button->OnClick().AddListener([this] { OnClick(); });
    if (Core::Economics::IScore* currency = upgrader->Currency())
        _connections += currency->OnScoreChanged().Add([this] { UpdateView(); });
    // Changes that came while this was disabled reached no listener, so the state is read afresh
    // here.
    UpdateView();
}

void UpgradeButton::OnDisable() {
    _connections.Clear();
}

void UpgradeButton::UpdateView() {
    Engine::Button* button = _button.Get();
    Core::Economics::Upgrader* upgrader = _upgrader.Get();
    if (button != nullptr && upgrader != nullptr) button->SetInteractable(upgrader->CanUpgrade());
}

void UpgradeButton::OnClick() {
    if (Core::Economics::Upgrader* upgrader = _upgrader.Get()) upgrader->Upgrade();
}
}  // namespace Korvath::UI
