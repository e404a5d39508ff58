/*
 * Opens a pop-up panel for one instrument and runs the widgets that restore or upgrade it. An
 * instrument with no health left, when used, tried or tapped, leads to InstrumentPanelInit::Open,
 * which copies the prefab, hands the instrument to the listed widgets and only then activates the
 * copy, so that their OnEnable finds it. A single shared reference holds the open panel, and a new
 * one replaces it. The buttons and labels refresh themselves on level, health, upgrade or currency
 * events, for as long as they are enabled.
 */
#include "game/View/FossilInstruments/InstrumentPanels.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Instantiate.h"
#include "engine/Data/Reflector.h"
#include "game/View/PriceCounterSystem/IntToPriceConvert.h"

namespace View::FossilInstruments {
using Core::FossilInstruments::InstrumentTriedUseData;
using Core::FossilInstruments::InstrumentUsedData;
using PriceCounterSystem::IntToPriceConvert;

namespace {
Engine::Ref<InstrumentPanelInit>& OpenPanel() {
    static Engine::Ref<InstrumentPanelInit> open;
    return open;
}

// Whole coins, rounded up; a price that is not a finite number costs nothing rather than everything.
float WholePrice(float price) {
    // A price of 2.1 becomes 3 and 5.0 stays 5.
    return std::isfinite(price) ? std::ceil(price) : 0.0f;
}
}  // namespace

void InstrumentPanelInit::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_need", _need);
}

InstrumentPanelInit* InstrumentPanelInit::I() {
    return OpenPanel().Get();
}

InstrumentPanelInit* InstrumentPanelInit::Open(InstrumentPanelInit* prefab, Engine::Transform* parent,
                                               FossilInstrument& instrument) {
    if (prefab == nullptr) {
        Engine::Log::Error("There is no instrument panel template to open");
        return nullptr;
    }
    if (InstrumentPanelInit* open = I()) {
        // A repeated request for the same prefab and instrument keeps the panel that is open; a
        // change in either one replaces it.
        if (open->Prefab() == prefab && open->Instrument() == &instrument) return open;
        // Has to come before the new copy's Init, which puts that copy into the shared reference.
        open->Destroy();
    }
    auto* copy = Engine::Instantiate(*prefab, parent);
    if (copy == nullptr) return nullptr;
    if (copy->Init(instrument, *prefab) == nullptr) {
        // A copy that cannot be set up would stay on screen dead, one more at every tap.
        Engine::Destroy(copy->GetGameObject());
        return nullptr;
    }
    return copy;
}

InstrumentPanelInit* InstrumentPanelInit::Init(FossilInstrument& instrument, InstrumentPanelInit& prefab) {
    // The prefab has to be inactive. In an active copy the widgets would have been enabled
    // already, before they had an instrument to connect to.
    if (GetGameObject().ActiveInHierarchy()) {
        Engine::Log::Error("Object has to be disabled!", this);
        return nullptr;
    }
    _prefab = &prefab;
    _instrument = &instrument;
    OpenPanel() = this;
    // Empty entries and objects without such a widget are passed over without a message.
    for (const auto& object : _need)
        if (Engine::GameObject* o = object.Get())
            if (auto* widget = o->GetComponent<IFossilIntrumentNeed>()) widget->Init(instrument);
    // Comes last because activation enables the widgets, and they subscribe to the instrument
    // handed over just above.
    GetGameObject().SetActive(true);
    return this;
}

void InstrumentPanelInit::Destroy() {
    // Cleared only while it still points to this panel, so closing an older panel does not forget
    // a newer one.
    if (OpenPanel().Get() == this) OpenPanel() = nullptr;
    Engine::Destroy(GetGameObject());
}

void BrokenInstrumentListener::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("restoreInstrument_PREFAB", restoreInstrument_PREFAB)("spawnTransform", spawnTransform);
    r("_instrumentBox", _instrumentBox);
}

void BrokenInstrumentListener::OnEnable() {
    auto* box = _instrumentBox.Get();
    if (box == nullptr) {
        Engine::Log::Error("You didn't pass instrument box to " + GetGameObject().GetName(), this);
        return;
    }
    // Both events end in the same test, so the offer can come from a use that leaves no health as
    // well as from a mere try.
    _connections +=
        box->InstrumentUsed().Add([this](const InstrumentUsedData& d) { OfferRestore(d.UsedInstrument()); });
    _connections += box->InstrumentTriedUse().Add(
        [this](const InstrumentTriedUseData& d) { OfferRestore(d.UsedInstrument()); });
}

void BrokenInstrumentListener::OnDisable() {
    _connections.Clear();
}

void BrokenInstrumentListener::OfferRestore(FossilInstrument* instrument) {
    if (instrument == nullptr || instrument->HP().Value() > 0) return;
    InstrumentPanelInit::Open(restoreInstrument_PREFAB.Get(), spawnTransform.Get(), *instrument);
}

void InstrumentRestoreCheckButton::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("instrument", instrument)("restoreInstrument_PREFAB", restoreInstrument_PREFAB);
    r("spawnTransform", spawnTransform)("_button", _button);
}

void InstrumentRestoreCheckButton::OnEnable() {
    if (Engine::Button* target = _button.Get())
        _click = target->OnClick().AddListener([this] {
            // Read at the click and not at enable, so the health of that moment decides.
            FossilInstrument* broken = instrument.Get();
            if (broken != nullptr && broken->HP().Value() <= 0)
                InstrumentPanelInit::Open(restoreInstrument_PREFAB.Get(), spawnTransform.Get(), *broken);
        });
}

void InstrumentRestoreCheckButton::OnDisable() {
    _click.Disconnect();
}

void InstrumentRestoreButton::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("button", button)("currencyType", currencyType)("_instrumentBox", _instrumentBox)("_score", _score);
}

// No instrument gives a price of 0, which would look affordable, so CanRestore refuses that case
// itself.
float InstrumentRestoreButton::Price() const {
    FossilInstrument* instrument = _instrument.Get();
    return instrument != nullptr ? WholePrice(instrument->RestoreCost()) : 0.0f;
}

bool InstrumentRestoreButton::CanRestore() const {
    FossilInstrument* instrument = _instrument.Get();
    Core::Economics::Currency* score = _score.Get();
    if (instrument == nullptr || score == nullptr) return false;
    // Full health blocks the restore however much money there is. For a worn instrument costing
    // 12.1 the price is 13, so a score of 12.5 is not enough.
    bool worn = instrument->HP().Value() < instrument->HP().MaxValue();
    return worn && score->Value() >= Price();
}

void InstrumentRestoreButton::OnEnable() {
    Refresh();
    if (Engine::Button* target = button.Get())
        _connections += target->OnClick().AddListener([this] { Restore(); });
    if (auto* score = _score.Get()) _connections += score->OnScoreChanged().Add([this] { Refresh(); });
    // The price follows the level and the need follows the health, not only the money.
    if (FossilInstrument* instrument = _instrument.Get()) {
        _connections += instrument->LevelChanged().Add([this](int, int) { Refresh(); });
        _connections += instrument->HP().HealthChanged().Add(
            [this](Core::Health::IHP*, const Core::Health::HealthData&) { Refresh(); });
    }
}

void InstrumentRestoreButton::OnDisable() {
    _connections.Clear();
}

void InstrumentRestoreButton::Refresh() {
    if (Engine::Button* target = button.Get()) target->SetInteractable(CanRestore());
}

void InstrumentRestoreButton::Restore() {
    // The click checks again: interactability may lag behind a change made in the same frame.
    if (!CanRestore()) return;
    // CanRestore has just ruled out null for both, so they are used below without checks.
    FossilInstrument* instrument = _instrument.Get();
    Core::Economics::Currency* score = _score.Get();
    // Price is read and paid before RestoreHealth, so the restoring itself cannot alter the amount
    // taken.
    score->SetValue(score->Value() - Price());
    instrument->RestoreHealth();
    // Without a box only this step is skipped; the payment and the repair stand.
    if (auto* box = _instrumentBox.Get()) box->ChangeInstrument(instrument);
}

void InstrumentRestoreLabel::Reflect(Engine::Reflector& r) {
    LocalizedStringLabel::Reflect(r);
    r("instrumentRestoreButton", instrumentRestoreButton);
}

void InstrumentRestoreLabel::OnEnable() {
    LocalizedStringLabel::OnEnable();
    Refresh();
    // The button must have its instrument by now. Otherwise no level change is followed until the
    // label is enabled again.
    if (InstrumentRestoreButton* restore = instrumentRestoreButton.Get())
        if (FossilInstrument* instrument = restore->Instrument())
            _level = instrument->LevelChanged().Add([this](int, int) { Refresh(); });
}

void InstrumentRestoreLabel::OnDisable() {
    LocalizedStringLabel::OnDisable();
    _level.Disconnect();
}

void InstrumentRestoreLabel::Refresh() {
    // Asks the button for the price, so the label shows the same rounded amount that Restore
    // takes.
    if (InstrumentRestoreButton* restore = instrumentRestoreButton.Get())
        SetArguments({IntToPriceConvert::ToPrice(restore->Price())});
}

float InstrumentUpgrade::Cost() const {
    FossilInstrument* instrument = _instrument.Get();
    return instrument != nullptr ? WholePrice(instrument->UpgrateCost()) : 0.0f;
}

bool InstrumentUpgrade::IsMaxUpgrade() const {
    FossilInstrument* instrument = _instrument.Get();
    // No instrument counts as fully upgraded, so CanUpgrade and GrantUpgrade refuse it without a
    // null check of their own.
    return instrument == nullptr || instrument->ReachedMaxLevel();
}

// The order matters: the maximum level blocks even a free upgrade, and a free upgrade skips the
// base class's check.
bool InstrumentUpgrade::CanUpgrade() {
    if (IsMaxUpgrade()) return false;
    if (UpgradeForFree()) return true;
    return Upgrader::CanUpgrade();
}

int InstrumentUpgrade::Level() const {
    FossilInstrument* instrument = _instrument.Get();
    return instrument != nullptr ? instrument->Level() : 0;
}

void InstrumentUpgrade::PerformUpgrade() {
    // Does not test the limit itself; GrantUpgrade does so before calling it.
    if (FossilInstrument* instrument = _instrument.Get()) instrument->SetLevel(instrument->Level() + 1);
}

// Raises the level by one without asking CanUpgrade, so only the maximum can stop it. Listeners
// are told after the level has changed and therefore read the new cost.
void InstrumentUpgrade::GrantUpgrade() {
    if (IsMaxUpgrade()) return;
    PerformUpgrade();
    Upgraded().Invoke();
}

void InstrumentUpgradeChecker::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("button", button)("_upgrade", _upgrade)("_currency", _currency);
}

void InstrumentUpgradeChecker::OnEnable() {
    Refresh();
    if (Engine::Button* target = button.Get())
        _connections += target->OnClick().AddListener([this] { Refresh(); });
    if (InstrumentUpgrade* upgrade = _upgrade.Get())
        _connections += upgrade->Upgraded().AddListener([this] { Refresh(); });
    if (auto* currency = _currency.Get())
        _connections += currency->OnScoreChanged().Add([this] { Refresh(); });
}

void InstrumentUpgradeChecker::OnDisable() {
    _connections.Clear();
}

void InstrumentUpgradeChecker::Refresh() {
    Engine::Button* target = button.Get();
    InstrumentUpgrade* upgrade = _upgrade.Get();
    // A missing upgrade leaves the button disabled rather than in its earlier state.
    if (target != nullptr) target->SetInteractable(upgrade != nullptr && upgrade->CanUpgrade());
}

void InstrumentUpgradeCost::Reflect(Engine::Reflector& r) {
    LocalizedStringLabel::Reflect(r);
    r("upgrade", upgrade);
}

void InstrumentUpgradeCost::Init(FossilInstrument& instrument) {
    // Stored before the activation, since OnEnable needs it to subscribe to level changes.
    _instrument = &instrument;
    GetGameObject().SetActive(true);
}

void InstrumentUpgradeCost::OnEnable() {
    LocalizedStringLabel::OnEnable();
    if (FossilInstrument* instrument = _instrument.Get())
        _level = instrument->LevelChanged().Add([this](int, int) { Refresh(); });
    Refresh();
}

void InstrumentUpgradeCost::OnDisable() {
    LocalizedStringLabel::OnDisable();
    _level.Disconnect();
}

void InstrumentUpgradeCost::Refresh() {
    // The cost comes from the upgrade component; _instrument serves only to hear of level changes.
    // Without an upgrade the label keeps its text.
    if (InstrumentUpgrade* target = upgrade.Get()) SetArguments({IntToPriceConvert::ToPrice(target->Cost())});
}
}  // namespace View::FossilInstruments
