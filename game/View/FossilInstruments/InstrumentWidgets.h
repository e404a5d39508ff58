#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/Localization/UI/LocalizedStringLabel.h"
#include "game/Localization/UI/LocalizedTableLabel.h"
#include "game/View/FossilInstruments/IFossilIntrumentNeed.h"

namespace View::FossilInstruments {
using Core::FossilInstruments::FossilInstrument;

// An instrument card: gives its widgets the instrument when it is created, in list order, then switches on
// the objects that wait for them.
class InstrumentIconInit : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "InstrumentIconInit"; }

protected:
    void Awake() override;

private:
    Engine::Ref<FossilInstrument> instrument;
    std::vector<Engine::Ref<Engine::Component>> need;
    std::vector<Engine::Ref<Engine::GameObject>> enableAfterInit;
};

// Widgets that refresh from their instrument share this: the instrument, and one error (not one per frame)
// when a widget is switched on without one.
class InstrumentWidget : public IFossilIntrumentNeed {
public:
    void Init(FossilInstrument& instrument) override { _instrument = &instrument; }

protected:
    // The instrument, or null with an error the first time.
    FossilInstrument* Instrument(const Engine::Component& self);

    Engine::Ref<FossilInstrument> _instrument;

private:
    bool _reported = false;
};

// "{0}/{1}" of the label's own text with the instrument's health and maximum.
class HitsLeftLabel : public Engine::Component, public InstrumentWidget {
public:
    Engine::GameObject& gameObject() const override { return GetGameObject(); }
    void Init(FossilInstrument& instrument) override;
    // The text for a health of a maximum; an endless health reads "∞".
    static std::string Caption(const std::string& format, float health, float maxHealth);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "HitsLeftLabel"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Engine::Ref<Engine::Text> label;
    std::string _format;
    Engine::Connection _health;
};

// The instrument's picture, or its broken picture while it has no health left.
class InstrumentImage : public Engine::Component, public InstrumentWidget {
public:
    Engine::GameObject& gameObject() const override { return GetGameObject(); }
    void Init(FossilInstrument& instrument) override;

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "InstrumentImage"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Engine::Ref<Engine::Image> image;
    Engine::Connection _health;
};

// A localized label that follows its instrument's level while enabled; the card shows it once it has one.
class InstrumentLevelLabel : public Korvath::Localization::UI::LocalizedStringLabel, public InstrumentWidget {
public:
    Engine::GameObject& gameObject() const override { return GetGameObject(); }
    void Init(FossilInstrument& instrument) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shows the instrument's level; called on enable and on each change of level.
    virtual void Refresh(FossilInstrument& instrument) = 0;

private:
    Engine::Connection _level;
};

// The localized "level {0}" of the instrument.
class InstrumentLevelInfo : public InstrumentLevelLabel {
public:
    std::string_view TypeName() const override { return "InstrumentLevelInfo"; }

protected:
    void Refresh(FossilInstrument& instrument) override;
};

// The localized damage text of the instrument's level; hidden at the maximum level.
class InstrumentUpgradeInfo : public InstrumentLevelLabel {
public:
    std::string_view TypeName() const override { return "InstrumentUpgradeInfo"; }

protected:
    void Refresh(FossilInstrument& instrument) override;
};

// The instrument's name from a string table, set once at its first wake.
class InstrumentName : public Korvath::Localization::UI::LocalizedTableLabel, public InstrumentWidget {
public:
    Engine::GameObject& gameObject() const override { return GetGameObject(); }
    void Init(FossilInstrument& instrument) override;
    std::string_view TypeName() const override { return "InstrumentName"; }

protected:
    void Awake() override;
};

// The instrument's description from a string table, set once at its first wake.
class InstrumentDescription : public Korvath::Localization::UI::LocalizedTableLabel, public InstrumentWidget {
public:
    Engine::GameObject& gameObject() const override { return GetGameObject(); }
    void Init(FossilInstrument& instrument) override { InstrumentWidget::Init(instrument); }
    std::string_view TypeName() const override { return "InstrumentDescription"; }

protected:
    void Awake() override;
};

// A button that makes its instrument the current one.
class SelectInstrumentButton : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "SelectInstrumentButton"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<FossilInstrument> instrument;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Core::FossilInstruments::FossilInstrumentBox> _instrumentBox;
    Engine::Connection _click;
};
}  // namespace View::FossilInstruments
