#pragma once

#include <utility>
#include <vector>

#include "engine/Core/Event.h"
#include "game/Core/Health/IHP.h"
#include "game/Core/Stone/StonePiece.h"

namespace Core::Stone {

// The number of a stone's destroyed pieces, counting on from the saved number. Owned by the stone's links;
// its subscriptions end with it.
class StoneStatistics {
public:
    explicit StoneStatistics(const std::vector<StonePiece>& pieces, int piecesDestroyed = 0);

    int PiecesDestroyed() const { return _piecesDestroyed; }
    void SetPiecesDestroyed(int count) { _piecesDestroyed = count; }
    Engine::Event<>& PieceDestroyed() { return _pieceDestroyed; }

private:
    void IncreaseCount(Health::IHP* sender);

    int _piecesDestroyed;
    Engine::Event<> _pieceDestroyed;
    // Keyed by the sender for identity only.
    std::vector<std::pair<const Health::IHP*, Engine::Connection>> _died;
};
}  // namespace Core::Stone
