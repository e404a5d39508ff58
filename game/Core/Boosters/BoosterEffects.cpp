/*
 * Three components that change a value when enabled and undo it when disabled, so a booster's
 * effect lasts as long as its component stays enabled. The immortality bonus overwrites a
 * multiplier and must remember the old one, sharing a list of enabled bonuses to sort out
 * overlaps. The other two add an amount and later subtract it, which lets several of them stack
 * without knowing of each other.
 */
#include "game/Core/Boosters/BoosterEffects.h"

#include <algorithm>

#include "engine/Data/Reflector.h"

namespace Core::Boosters {
using FossilInstruments::FossilInstrument;

// Never freed: components still enabled when the process exits are disabled after static destructors ran.
std::vector<ImmortalInstrumentsBonus*>& ImmortalInstrumentsBonus::Enabled() {
    static auto* enabled = new std::vector<ImmortalInstrumentsBonus*>();
    return *enabled;
}

// The result points into the other bonus's own vector, so it must be read before that bonus is
// enabled or disabled again.
const ImmortalInstrumentsBonus::Before* ImmortalInstrumentsBonus::HeldByOther(
    const ImmortalInstrumentsBonus* self, const FossilInstrument* instrument) {
    for (const ImmortalInstrumentsBonus* other : Enabled()) {
        if (other == self) continue;
        for (const Before& before : other->_multiplyBeforeEnable)
            if (before.instrument.Get() == instrument) return &before;
    }
    return nullptr;
}

// With a multiplier of 1.5, the first bonus records 1.5 and sets 0; a second one finds that record
// and stores 1.5 too, instead of the 0 it would read.
void ImmortalInstrumentsBonus::OnEnable() {
    _multiplyBeforeEnable.clear();
    if (_instrumentBox) {
        for (FossilInstrument& instrument : _instrumentBox->Instruments()) {
            // While another bonus holds the instrument its multiplier reads 0; the value to restore is the
            // one recorded before that bonus.
            const Before* held = HeldByOther(this, &instrument);
            _multiplyBeforeEnable.push_back(
                {&instrument, held ? held->multiply : instrument.DamageTakenMultiply()});
            instrument.SetDamageTakenMultiply(0);
        }
    }
    Enabled().push_back(this);
}

void ImmortalInstrumentsBonus::OnDisable() {
    std::erase(Enabled(), this);
    for (const Before& before : _multiplyBeforeEnable) {
        FossilInstrument* instrument = before.instrument.Get();
        // If the first of two bonuses ends, the other still holds the instrument and it stays at
        // 0; when that one ends as well, its own record brings back 1.5. Instruments that no
        // longer exist are skipped.
        if (instrument == nullptr || HeldByOther(this, instrument) != nullptr) continue;
        instrument->SetDamageTakenMultiply(before.multiply);
    }
    _multiplyBeforeEnable.clear();
}

void ImmortalInstrumentsBonus::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_instrumentBox", _instrumentBox);
}

void InstrumentDamageIncreaser::OnEnable() {
    _increased.clear();
    if (!_fossilInstrumentBox) return;
    for (FossilInstrument& instrument : _fossilInstrumentBox->Instruments()) {
        instrument.SetDamageMultiply(instrument.DamageMultiply() + _increase);
        // Remembers which instruments were raised, so that OnDisable lowers exactly these.
        _increased.emplace_back(&instrument);
    }
}

// Only the instruments raised on enable come down, should the box have changed since.
void InstrumentDamageIncreaser::OnDisable() {
    for (const Engine::Ref<FossilInstrument>& instrument : _increased)
        if (instrument) instrument->SetDamageMultiply(instrument->DamageMultiply() - _increase);
    _increased.clear();
}

// Call this before enabling: the increase is read again on disable, so a change from 1 to 2 in
// between would add 1 and take away 2.
void InstrumentDamageIncreaser::Setup(FossilInstruments::FossilInstrumentBox* box, float increase) {
    _fossilInstrumentBox = box;
    _increase = increase;
}

void InstrumentDamageIncreaser::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_fossilInstrumentBox", _fossilInstrumentBox)("_increase", _increase);
}
// The amount is added to the current value, so bonuses stack: from 1, increases of 2 and 1 give 4,
// and ending them in either order leads back to 1.
void MoneyBonusMultiplyIncreaser::OnEnable() {
    if (_stoneScoreCalculator)
        _stoneScoreCalculator->SetBonusScoreMultiply(
            std::max(1.0f, _stoneScoreCalculator->BonusScoreMultiply() + _increase));
}

void MoneyBonusMultiplyIncreaser::OnDisable() {
    if (_stoneScoreCalculator)
        _stoneScoreCalculator->SetBonusScoreMultiply(
            std::max(1.0f, _stoneScoreCalculator->BonusScoreMultiply() - _increase));
}

// As with the damage increase, the calculator and amount must stay the same from enable to
// disable.
void MoneyBonusMultiplyIncreaser::Setup(ScoreCalculator::StoneScoreCalculator* calculator, float increase) {
    _stoneScoreCalculator = calculator;
    _increase = increase;
}

void MoneyBonusMultiplyIncreaser::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_stoneScoreCalculator", _stoneScoreCalculator)("_increase", _increase);
}
}  // namespace Core::Boosters
