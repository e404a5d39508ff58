#pragma once

#include "game/Core/CompleteRock/FossilSave.h"
#include "game/Core/Stone/StoneSave.h"

namespace Core::CompleteRock {

enum class SedimentaryRockSaveType { SedimentaryRock = 0, EmptyRock = 1, CleanFossil = 2 };

// The record of one held or stored item. An absent part is written with default members, so readers take
// a fossil with an empty kind name as none, and read the stone only for the two rock kinds.
struct SedimentaryRockSave {
    Fossil::FossilSave FossilSave;
    Stone::StoneSave StoneSave;
    SedimentaryRockSaveType Type = SedimentaryRockSaveType::SedimentaryRock;

    SedimentaryRockSave() = default;
    SedimentaryRockSave(Fossil::FossilSave fossilSave, Stone::StoneSave stoneSave, SedimentaryRockSaveType type)
        : FossilSave(std::move(fossilSave)), StoneSave(std::move(stoneSave)), Type(type) {}

    bool HasFossil() const { return !FossilSave.FossilStatsID.empty(); }
    bool HasStone() const { return Type != SedimentaryRockSaveType::CleanFossil; }

    template <class V>
    void Reflect(V& v) {
        v("FossilSave", FossilSave);
        v("StoneSave", StoneSave);
        v("Type", Type);
    }
};
}  // namespace Core::CompleteRock
