/*
 * Counts destroyed pieces by subscribing to the death of each piece that still has a core. Pieces
 * without one are passed over.
 */
#include "game/Core/Stone/StoneStatistics.h"

#include <algorithm>

namespace Core::Stone {

StoneStatistics::StoneStatistics(const std::vector<StonePiece>& pieces, int piecesDestroyed) : _piecesDestroyed(piecesDestroyed) {
    for (const StonePiece& piece : pieces)
        if (StoneHealthPiece* core = piece.Core()) {
            Health::IHP& hp = core->Health();
            _died.emplace_back(&hp, hp.Died().Add([this](Health::IHP* sender) { IncreaseCount(sender); }));
        }
}

void StoneStatistics::IncreaseCount(Health::IHP* sender) {
    auto it = std::find_if(_died.begin(), _died.end(), [sender](const auto& entry) { return entry.first == sender; });
    // Ending the subscription means a piece is counted once. The count rises before the event, so
    // listeners read the new number.
    if (it != _died.end()) _died.erase(it);
    ++_piecesDestroyed;
    _pieceDestroyed.Raise();
}
}  // namespace Core::Stone
