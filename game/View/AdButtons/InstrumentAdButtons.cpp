/*
 * Two buttons that pay out after a watched ad, and the registration of these and the rock
 * ability's button by name. The restore button acts on the instrument handed to its Init; the
 * upgrade button finds its upgrade on its own object and follows that upgrade's events while
 * enabled.
 */
#include "game/View/AdButtons/InstrumentAdButtons.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/TypeRegistry.h"
#include "game/View/AdButtons/RockAbilityAdButton.h"

namespace View::FossilInstruments {

void InstrumentRestoreAdButton::Reflect(Engine::Reflector& r) {
    AdButton::Reflect(r);
    r("_instrumentManager", _instrumentManager);
}

void InstrumentRestoreAdButton::OnSuccess() {
    FossilInstrument* instrument = _instrument.Get();
    // Init may not have run, so there may be nothing to restore.
    if (instrument == nullptr) return;
    instrument->RestoreHealth();
    // The box is optional: without it the health is still restored.
    if (auto* box = _instrumentManager.Get()) box->ChangeInstrument(instrument);
}

void InstrumentUpgradeCheckerAd::Awake() {
    AdButton::Awake();
    _upgrade = GetComponent<InstrumentUpgrade>();
}

void InstrumentUpgradeCheckerAd::OnEnable() {
    AdButton::OnEnable();
    if (InstrumentUpgrade* upgrade = _upgrade.Get()) {
        _connections += upgrade->Upgraded().AddListener([this] { Refresh(); });
        // Score changes are followed too, so the button is worked out again when the currency
        // moves, not just after an upgrade.
        if (auto* score = upgrade->Currency())
            _connections += score->OnScoreChanged().Add([this] { Refresh(); });
    }
    Refresh();
}

void InstrumentUpgradeCheckerAd::OnDisable() {
    AdButton::OnDisable();
    _connections.Clear();
}

void InstrumentUpgradeCheckerAd::Refresh() {
    Engine::Button* button = Button();
    InstrumentUpgrade* upgrade = _upgrade.Get();
    // A missing upgrade turns the button off.
    if (button != nullptr)
        button->SetInteractable(upgrade != nullptr && upgrade->CanUpgrade() && CanShowAd());
}

void InstrumentUpgradeCheckerAd::OnSuccess() {
    // The watched ad is the price: the level is granted, nothing charged.
    if (InstrumentUpgrade* upgrade = _upgrade.Get()) upgrade->GrantUpgrade();
}

void RegisterAdButtonTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<InstrumentRestoreAdButton>("InstrumentRestoreAdButton");
    TypeRegistry::Component<InstrumentUpgradeCheckerAd>("InstrumentUpgradeCheckerAd");
    using Korvath::Vastrel::Abilities::UI::RockAbilityAdButton;
    TypeRegistry::Component<RockAbilityAdButton>("RockAbilityAdButton")
        .Method("CheckButton", &RockAbilityAdButton::CheckButton)
        .Requires({"ability", "_button"});
}
}  // namespace View::FossilInstruments
