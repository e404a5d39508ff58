#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/Economics/IHaveLevel.h"
#include "game/Core/Economics/Upgrader.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/Localization/UI/LocalizedStringLabel.h"
#include "game/View/FossilInstruments/IFossilIntrumentNeed.h"

namespace View::FossilInstruments {
using Core::FossilInstruments::FossilInstrument;
using Core::FossilInstruments::FossilInstrumentBox;

// The one instrument panel on screen (restore or upgrade), made from an inactive template so that its
// widgets wake only once they have their instrument. A scene change that destroys it leaves none open.
class InstrumentPanelInit : public Engine::Component {
public:
    // The open panel, or null.
    static InstrumentPanelInit* I();
    // Opens the template's panel for the instrument under the parent, unless that very panel is open;
    // any other open panel goes first. Null when the template is missing or not kept inactive (logged).
    static InstrumentPanelInit* Open(InstrumentPanelInit* prefab, Engine::Transform* parent,
                                     FossilInstrument& instrument);

    InstrumentPanelInit* Init(FossilInstrument& instrument, InstrumentPanelInit& prefab);
    // Closes the panel.
    void Destroy();
    InstrumentPanelInit* Prefab() const { return _prefab.Get(); }
    FossilInstrument* Instrument() const { return _instrument.Get(); }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "InstrumentPanelInit"; }

private:
    std::vector<Engine::Ref<Engine::GameObject>> _need;
    Engine::Ref<InstrumentPanelInit> _prefab;
    Engine::Ref<FossilInstrument> _instrument;
};

// Offers the restore panel on the tap that breaks an instrument and on every later tap with it.
class BrokenInstrumentListener : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "BrokenInstrumentListener"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OfferRestore(FossilInstrument* instrument);

    Engine::Ref<InstrumentPanelInit> restoreInstrument_PREFAB;
    Engine::Ref<Engine::Transform> spawnTransform;
    Engine::Ref<FossilInstrumentBox> _instrumentBox;
    Engine::ConnectionList _connections;
};

// A card's button that opens the restore panel for its instrument while the instrument is broken.
class InstrumentRestoreCheckButton : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "InstrumentRestoreCheckButton"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<FossilInstrument> instrument;
    Engine::Ref<InstrumentPanelInit> restoreInstrument_PREFAB;
    Engine::Ref<Engine::Transform> spawnTransform;
    Engine::Ref<Engine::Button> _button;
    Engine::Connection _click;
};

// Restores the instrument for money and makes it the current one. Instrument prices are whole coins,
// rounded up, so what a label shows is what is charged.
class InstrumentRestoreButton : public Engine::Component, public IFossilIntrumentNeed {
public:
    Engine::GameObject& gameObject() const override { return GetGameObject(); }
    void Init(FossilInstrument& instrument) override { _instrument = &instrument; }
    FossilInstrument* Instrument() const { return _instrument.Get(); }
    float Price() const;
    // Enough money for the price, and something to restore.
    bool CanRestore() const;
    void Restore();

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "InstrumentRestoreButton"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Engine::Ref<Engine::Button> button;
    int currencyType = 0;
    Engine::Ref<FossilInstrumentBox> _instrumentBox;
    Engine::Ref<Core::Economics::Currency> _score;
    Engine::Ref<FossilInstrument> _instrument;
    Engine::ConnectionList _connections;
};

// "Restore: {0}" with the restore button's price, kept up with the instrument's level.
class InstrumentRestoreLabel : public Korvath::Localization::UI::LocalizedStringLabel {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "InstrumentRestoreLabel"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Engine::Ref<InstrumentRestoreButton> instrumentRestoreButton;
    Engine::Connection _level;
};

// The paid level-up of an instrument.
class InstrumentUpgrade : public Core::Economics::Upgrader,
                          public IFossilIntrumentNeed,
                          public Core::Economics::IHaveLevel {
public:
    // The next level's cost in whole coins, rounded up: charged and shown alike.
    float Cost() const override;
    bool IsMaxUpgrade() const override;
    bool CanUpgrade() override;
    Engine::GameObject& gameObject() const override { return GetGameObject(); }
    void Init(FossilInstrument& instrument) override { _instrument = &instrument; }
    int Level() const override;
    FossilInstrument* Instrument() const { return _instrument.Get(); }
    // The level-up a watched ad pays for: nothing is charged.
    void GrantUpgrade();

    std::string_view TypeName() const override { return "InstrumentUpgrade"; }

protected:
    void PerformUpgrade() override;

private:
    Engine::Ref<FossilInstrument> _instrument;
};

// Keeps an upgrade button clickable exactly while the upgrade can be paid.
class InstrumentUpgradeChecker : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "InstrumentUpgradeChecker"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Engine::Ref<Engine::Button> button;
    Engine::Ref<InstrumentUpgrade> _upgrade;
    Engine::Ref<Core::Economics::Currency> _currency;
    Engine::ConnectionList _connections;
};

// "Upgrade: {0}" with the upgrade's cost, refreshed at each level.
class InstrumentUpgradeCost : public Korvath::Localization::UI::LocalizedStringLabel,
                              public IFossilIntrumentNeed {
public:
    Engine::GameObject& gameObject() const override { return GetGameObject(); }
    void Init(FossilInstrument& instrument) override;

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "InstrumentUpgradeCost"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Engine::Ref<InstrumentUpgrade> upgrade;
    Engine::Ref<FossilInstrument> _instrument;
    Engine::Connection _level;
};
}  // namespace View::FossilInstruments
