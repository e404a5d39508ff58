#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/View/Fossil/HeldFossil.h"
#include "game/View/Health/IHealthOutput.h"

namespace View::Fossil {

// Shows the health of the fossil inside the rock in hand from its first damage on: hidden each time it is
// enabled, it hands the display the fossil's health at the fossil's first change.
class FossilHealthListener : public Engine::Component {
public:
    FossilHealthListener();

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "FossilHealthListener"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Health::IHealthOutput& Output();

    Engine::Ref<Core::CompleteRock::CollectableItemHolder> _holder;
    Engine::Ref<Health::IHealthOutput> _output;
    Health::NullHealthOutput _nullOutput;
    HeldFossilFollower _fossil;
    Engine::ConnectionList _holderEvents;
};
}  // namespace View::Fossil

namespace View::Common {

// The health of the stone piece struck last; shown from the first instrument use after each enable.
class StonePieceHealthPanel : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "StonePieceHealthPanel"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Health::IHealthOutput& Panel();

    Engine::Ref<Core::FossilInstruments::FossilInstrumentBox> _instrumentManager;
    Engine::Ref<Health::IHealthOutput> _healthPanel;
    Health::NullHealthOutput _nullPanel;
    Engine::Connection _used;
};
}  // namespace View::Common
