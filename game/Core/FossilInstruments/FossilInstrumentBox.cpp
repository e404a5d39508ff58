/*
 * Turns a tap on a piece into a use of the instrument in hand and tells listeners how it went.
 * Interact ends in one of three ways: an error log when there is no instrument, the tried-use
 * event when its health is used up, or a use followed by the used event. The current instrument is
 * settled on demand, so the first caller to ask may trigger the change event.
 */
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"

#include "engine/Core/Log.h"
#include "engine/Data/Resources.h"

namespace Core::FossilInstruments {

void FossilInstrumentBox::OnLoad() {
    if (!_defaultInstrument && !ResourcePath().empty())
        Engine::Resources::ReportError("resources/" + ResourcePath() + ".json: object '" + GetName() +
                                       "', field '_defaultInstrument': the box needs a default instrument");
}

FossilInstrument* FossilInstrumentBox::CurrentInstrument() {
    // The field is set before the event is raised, so a listener that asks again gets the
    // instrument without a second event.
    if (!_currentInstrument && _defaultInstrument) {
        _currentInstrument = _defaultInstrument;
        _instrumentChanged.Raise(_currentInstrument.Get());
    }
    return _currentInstrument.Get();
}

void FossilInstrumentBox::ChangeInstrument(FossilInstrument* instrument) {
    // Raised even when the instrument is already current. Null clears the choice, and the next
    // CurrentInstrument call returns to the default.
    _currentInstrument = instrument;
    _instrumentChanged.Raise(instrument);
}

void FossilInstrumentBox::SelectDefaultInstrument() { ChangeInstrument(_defaultInstrument.Get()); }

void FossilInstrumentBox::RestoreInstrumentsHealth() {
    for (FossilInstrument& instrument : _instruments) instrument.RestoreHealth();
}

void FossilInstrumentBox::Interact(FossilAndStone::IPiece& piece, const glm::vec3& hitPosition) {
    FossilInstrument* instrument = CurrentInstrument();
    if (instrument == nullptr) {
        Engine::Log::Error("The instrument box has no instrument to use", this);
        return;
    }
    if (instrument->HP().Value() <= 0) {
        _instrumentTriedUse.Raise(InstrumentTriedUseData(instrument));
        return;
    }
    // The comparison is strict: strength 2 against fragility 2 is a weak tap with factor 0.001,
    // while 2.5 gets the full 1.
    bool strongEnough = instrument->Strength() > piece.Fragility();
    float factor = strongEnough ? 1.0f : WEAK_TAP_FACTOR;
    // The piece may die in the use; the event still reports it as the tapped one, within this call.
    InstrumentUsedArgs used = instrument->UseInstrument(piece, hitPosition, factor);
    _instrumentUsed.Raise(InstrumentUsedData(hitPosition, &piece, instrument, used.DamageToPiecesInTotal(),
                                             used.DamageToFossil(), strongEnough));
}
}  // namespace Core::FossilInstruments
