/*
 * Shows an instrument's health, picture, level and texts, and lets a button make it the current
 * one. Init stores the instrument in the shared InstrumentWidget base, and enabling or waking then
 * reads it, so Init has to come first. The health and level widgets subscribe while enabled and
 * also draw once on enable, because the events report only changes that happen while they listen.
 * The name and description are written in Awake instead.
 */
#include "game/View/FossilInstruments/InstrumentWidgets.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "engine/Platform/StringFormat.h"
#include "engine/Render/ArtCache.h"
#include "game/View/PriceCounterSystem/IntToPriceConvert.h"

namespace View::FossilInstruments {
using Core::Health::HealthData;
using Core::Health::IHP;

void InstrumentIconInit::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("instrument", instrument)("need", need)("enableAfterInit", enableAfterInit);
}

void InstrumentIconInit::Awake() {
    FossilInstrument* target = instrument.Get();
    if (target == nullptr) {
        Engine::Log::Error("You didn't pass instrument to " + GetGameObject().GetName(), this);
        return;
    }
    // Entries that are unset or don't implement IFossilIntrumentNeed are passed over without an
    // error.
    for (const auto& ref : need)
        if (auto* widget = dynamic_cast<IFossilIntrumentNeed*>(ref.Get())) widget->Init(*target);
    // A separate loop, so every widget in the list has its instrument before the first of these
    // objects wakes.
    for (const auto& object : enableAfterInit)
        if (Engine::GameObject* o = object.Get()) o->SetActive(true);
}

// The flag is never reset, so a widget switched on many times without an instrument logs once. The
// caller gets null each time and has to stop there.
FossilInstrument* InstrumentWidget::Instrument(const Engine::Component& self) {
    FossilInstrument* instrument = _instrument.Get();
    if (instrument == nullptr && !_reported) {
        _reported = true;
        Engine::Log::Error(
            "Instrument widget " + self.GetGameObject().GetName() + " was enabled without instrument", &self);
    }
    return instrument;
}

void HitsLeftLabel::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("label", label);
}

// Infinity is swapped for the sign by hand, separately for each number. With the format "{0}/{1}",
// an infinite health of an infinite maximum gives "∞/∞".
std::string HitsLeftLabel::Caption(const std::string& format, float health, float maxHealth) {
    std::string healthText = std::isinf(health) ? "∞" : Engine::FormatArg(health).ToString();
    if (std::isinf(maxHealth)) return Engine::StringFormat::Format(format, {healthText, std::string("∞")});
    return Engine::StringFormat::Format(format, {healthText, maxHealth});
}

// Keeps the label's own text as the format before Refresh overwrites it; read after that, the
// placeholders would be gone.
void HitsLeftLabel::Awake() {
    if (Engine::Text* text = label.Get()) _format = text->GetText();
}

// The instrument is stored before the switch-on because OnEnable looks for it.
void HitsLeftLabel::Init(FossilInstrument& instrument) {
    InstrumentWidget::Init(instrument);
    SetEnabled(true);
}

void HitsLeftLabel::OnEnable() {
    FossilInstrument* instrument = Instrument(*this);
    if (instrument == nullptr) return;
    // The event's data is ignored: Refresh reads health and maximum again, so the first draw and
    // later ones take the same path.
    _health = instrument->HP().HealthChanged().Add([this](IHP*, const HealthData&) { Refresh(); });
    Refresh();
}

void HitsLeftLabel::OnDisable() {
    _health.Disconnect();
}

void HitsLeftLabel::Refresh() {
    FossilInstrument* instrument = _instrument.Get();
    Engine::Text* text = label.Get();
    if (instrument == nullptr || text == nullptr) return;
    text->SetText(Caption(_format, instrument->HP().Value(), instrument->HP().MaxValue()));
}

void InstrumentImage::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("image", image);
}

void InstrumentImage::Init(FossilInstrument& instrument) {
    InstrumentWidget::Init(instrument);
    GetGameObject().SetActive(true);
}

void InstrumentImage::OnEnable() {
    FossilInstrument* instrument = Instrument(*this);
    if (instrument == nullptr) return;
    _health = instrument->HP().HealthChanged().Add([this](IHP*, const HealthData&) { Refresh(); });
    Refresh();
}

void InstrumentImage::OnDisable() {
    _health.Disconnect();
}

// Health of 0 or below picks the broken picture. An empty path leaves the picture already shown in
// place.
void InstrumentImage::Refresh() {
    FossilInstrument* instrument = _instrument.Get();
    Engine::Image* target = image.Get();
    if (instrument == nullptr || target == nullptr || instrument->Data() == nullptr) return;
    const auto* data = instrument->Data();
    const std::string& path = instrument->HP().Value() <= 0 ? data->BrokenSprite() : data->Sprite();
    if (!path.empty()) target->SetSprite(Engine::ArtCache::LoadSprite(path));
}

void InstrumentLevelLabel::Init(FossilInstrument& instrument) {
    InstrumentWidget::Init(instrument);
    GetGameObject().SetActive(true);
}

// The base label is enabled even when there is no instrument; only the level subscription and the
// first draw are skipped.
void InstrumentLevelLabel::OnEnable() {
    LocalizedStringLabel::OnEnable();
    FossilInstrument* instrument = Instrument(*this);
    if (instrument == nullptr) return;
    _level = instrument->LevelChanged().Add([this](int, int) {
        // The reference is resolved again at each change rather than capturing the pointer, so a
        // change that finds it empty does nothing.
        if (FossilInstrument* followed = _instrument.Get()) Refresh(*followed);
    });
    Refresh(*instrument);
}

void InstrumentLevelLabel::OnDisable() {
    LocalizedStringLabel::OnDisable();
    _level.Disconnect();
}

void InstrumentLevelInfo::Refresh(FossilInstrument& instrument) {
    SetArguments({instrument.Level()});
}

// At the maximum level the object is switched off before any arguments are set, and nothing in
// this method switches it on again. Below it, the damage is written through the same converter as
// prices.
void InstrumentUpgradeInfo::Refresh(FossilInstrument& instrument) {
    if (instrument.ReachedMaxLevel()) {
        GetGameObject().SetActive(false);
        return;
    }
    SetArguments({PriceCounterSystem::IntToPriceConvert::ToPrice(instrument.Damage())});
}

void InstrumentName::Init(FossilInstrument& instrument) {
    InstrumentWidget::Init(instrument);
    GetGameObject().SetActive(true);
}

// The view name is the key for the table lookup. The lookup happens once, so a later Init with
// another instrument leaves the text as it was.
void InstrumentName::Awake() {
    LocalizedTableLabel::Awake();
    FossilInstrument* instrument = Instrument(*this);
    if (instrument == nullptr || instrument->Data() == nullptr) return;
    if (Engine::Text* text = label.Get()) text->SetText(GetString(instrument->Data()->ViewName()));
}

// Unlike the name, Init here doesn't activate the object, so whatever switches it on must do so
// after Init, as a card's enableAfterInit list can.
void InstrumentDescription::Awake() {
    LocalizedTableLabel::Awake();
    FossilInstrument* instrument = Instrument(*this);
    if (instrument == nullptr || instrument->Data() == nullptr) return;
    if (Engine::Text* text = label.Get()) text->SetText(GetString(instrument->Data()->Description()));
}

void SelectInstrumentButton::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("instrument", instrument)("button", button)("_instrumentBox", _instrumentBox);
}

void SelectInstrumentButton::OnEnable() {
    if (Engine::Button* target = button.Get())
        _click = target->OnClick().AddListener([this] {
            // Box and instrument are both resolved at the click, and if either is missing the
            // click does nothing.
            auto* box = _instrumentBox.Get();
            if (box != nullptr && instrument.Get() != nullptr) box->ChangeInstrument(instrument.Get());
        });
}

void SelectInstrumentButton::OnDisable() {
    _click.Disconnect();
}
}  // namespace View::FossilInstruments
