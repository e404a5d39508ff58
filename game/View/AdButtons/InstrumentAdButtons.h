#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/AddsController/UI/AdButton.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/View/FossilInstruments/IFossilIntrumentNeed.h"
#include "game/View/FossilInstruments/InstrumentPanels.h"

namespace View::FossilInstruments {

// Restores the instrument after a watched ad, free, and makes it the current one.
class InstrumentRestoreAdButton : public Korvath::Advertisement::UI::AdButton, public IFossilIntrumentNeed {
public:
    Engine::GameObject& gameObject() const override { return GetGameObject(); }
    void Init(FossilInstrument& instrument) override { _instrument = &instrument; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "InstrumentRestoreAdButton"; }

protected:
    void OnSuccess() override;

private:
    Engine::Ref<FossilInstrumentBox> _instrumentManager;
    Engine::Ref<FossilInstrument> _instrument;
};

// A level for a watched ad: clickable while the upgrade is possible, and never charged.
class InstrumentUpgradeCheckerAd : public Korvath::Advertisement::UI::AdButton {
public:
    std::string_view TypeName() const override { return "InstrumentUpgradeCheckerAd"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSuccess() override;

private:
    void Refresh();

    Engine::Ref<InstrumentUpgrade> _upgrade;
    Engine::ConnectionList _connections;
};

void RegisterAdButtonTypes();
}  // namespace View::FossilInstruments
