/*
 * Reads a fossil's parts through their Refs at the moment of the call, so pieces that have gone
 * are skipped and a gone core counts as zero health.
 */
#include "game/Core/Fossil/FossilLinks.h"

namespace Core::Fossil {

std::vector<FossilAndStone::IInvisiblePiece*> FossilCompound::LivePieces() const {
    std::vector<FossilAndStone::IInvisiblePiece*> pieces;
    for (const auto& piece : _invisiblePieces)
        if (FossilInvisiblePiece* live = piece.Get()) pieces.push_back(live);
    return pieces;
}

float FossilLinks::RemainingHealth() const {
    FossilCore* core = _core.Get();
    return core != nullptr ? core->Health().Value() : 0.0f;
}
}  // namespace Core::Fossil
