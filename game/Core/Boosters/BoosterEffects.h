#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Core/FossilInstruments/FossilInstrument.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/Core/ScoreCalculator/StoneScoreCalculator.h"

namespace Core::Boosters {

// While enabled, the box's instruments take no wear; when disabled each gets back the multiplier it had
// before. Several may be enabled at once (two boosters, or a replaced booster whose object goes at the
// end of the frame): the value before the first is what comes back when the last one ends, whatever the
// order of ending.
class ImmortalInstrumentsBonus final : public Engine::Component {
public:
    void SetInstrumentBox(FossilInstruments::FossilInstrumentBox* box) { _instrumentBox = box; }
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "ImmortalInstrumentsBonus"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Before {
        Engine::Ref<FossilInstruments::FossilInstrument> instrument;
        float multiply;
    };
    // The value another enabled bonus recorded for the instrument, if one holds it.
    static const Before* HeldByOther(const ImmortalInstrumentsBonus* self,
                                     const FossilInstruments::FossilInstrument* instrument);

    Engine::Ref<FossilInstruments::FossilInstrumentBox> _instrumentBox;
    std::vector<Before> _multiplyBeforeEnable;
    static std::vector<ImmortalInstrumentsBonus*>& Enabled();
};

// While enabled, each instrument of the box deals more damage.
class InstrumentDamageIncreaser final : public Engine::Component {
public:
    void Setup(FossilInstruments::FossilInstrumentBox* box, float increase);
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "InstrumentDamageIncreaser"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<FossilInstruments::FossilInstrumentBox> _fossilInstrumentBox;
    float _increase = 1;
    std::vector<Engine::Ref<FossilInstruments::FossilInstrument>> _increased;
};
// While enabled, the stone score's bonus multiplier is larger; the multiplier never falls below 1.
class MoneyBonusMultiplyIncreaser final : public Engine::Component {
public:
    void Setup(ScoreCalculator::StoneScoreCalculator* calculator, float increase);
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "MoneyBonusMultiplyIncreaser"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<ScoreCalculator::StoneScoreCalculator> _stoneScoreCalculator;
    float _increase = 0;
};
}  // namespace Core::Boosters
