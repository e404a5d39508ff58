#pragma once

#include <glm/vec3.hpp>

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/FossilAndStone/IPiece.h"
#include "game/Core/FossilInstruments/FossilInstruments.h"

namespace Core::FossilInstruments {

// One tap that used the instrument. The piece and instrument are borrows for the event's call.
class InstrumentUsedData {
public:
    InstrumentUsedData(const glm::vec3& clickPosition, FossilAndStone::IPiece* selectedPiece,
                       FossilInstrument* usedInstrument, float totalPiecesDamage, float totalFossilDamage,
                       bool pieceDamaged)
        : _clickPosition(clickPosition), _selectedPiece(selectedPiece), _usedInstrument(usedInstrument),
          _totalPiecesDamage(totalPiecesDamage), _totalFossilDamage(totalFossilDamage), _pieceDamaged(pieceDamaged) {}

    const glm::vec3& ClickPosition() const { return _clickPosition; }
    FossilAndStone::IPiece* SelectedPiece() const { return _selectedPiece; }
    FossilInstrument* UsedInstrument() const { return _usedInstrument; }
    float TotalPiecesDamage() const { return _totalPiecesDamage; }
    float TotalFossilDamage() const { return _totalFossilDamage; }
    // True when the levelled strength beat the tapped piece's fragility.
    bool PieceDamaged() const { return _pieceDamaged; }

private:
    glm::vec3 _clickPosition;
    FossilAndStone::IPiece* _selectedPiece;
    FossilInstrument* _usedInstrument;
    float _totalPiecesDamage;
    float _totalFossilDamage;
    bool _pieceDamaged;
};

// A tap with a broken instrument.
class InstrumentTriedUseData {
public:
    explicit InstrumentTriedUseData(FossilInstrument* usedInstrument) : _usedInstrument(usedInstrument) {}
    FossilInstrument* UsedInstrument() const { return _usedInstrument; }

private:
    FossilInstrument* _usedInstrument;
};

// The player's instruments with the current and default one; every tap on a piece comes here. A shared
// data asset for the whole run.
class FossilInstrumentBox final : public Engine::ScriptableObject {
public:
    static constexpr float WEAK_TAP_FACTOR = 0.001f;

    const FossilInstruments& Instruments() const { return _instruments; }
    // The default instrument is chosen first when none is (InstrumentChanged is raised then); null only
    // when the box has no default.
    FossilInstrument* CurrentInstrument();
    void ChangeInstrument(FossilInstrument* instrument);
    void SelectDefaultInstrument();
    void RestoreInstrumentsHealth();
    void Interact(FossilAndStone::IPiece& piece, const glm::vec3& hitPosition);

    Engine::Event<FossilInstrument*>& InstrumentChanged() { return _instrumentChanged; }
    Engine::Event<const InstrumentUsedData&>& InstrumentUsed() { return _instrumentUsed; }
    Engine::Event<const InstrumentTriedUseData&>& InstrumentTriedUse() { return _instrumentTriedUse; }

    void Reflect(Engine::Reflector& r) override {
        ScriptableObject::Reflect(r);
        r("_instruments", _instruments);
        r("_defaultInstrument", _defaultInstrument);
    }
    std::string_view TypeName() const override { return "FossilInstrumentBox"; }

protected:
    void OnLoad() override;

private:
    FossilInstruments _instruments;
    Engine::Ref<FossilInstrument> _defaultInstrument;
    Engine::Ref<FossilInstrument> _currentInstrument;
    Engine::Event<FossilInstrument*> _instrumentChanged;
    Engine::Event<const InstrumentUsedData&> _instrumentUsed;
    Engine::Event<const InstrumentTriedUseData&> _instrumentTriedUse;
};
}  // namespace Core::FossilInstruments
