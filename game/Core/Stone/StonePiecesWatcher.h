#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/Stone/StonePiecesCompound.h"
#include "game/Pathfinding/INode.h"

namespace Core::Stone {

// Decides after every hit which pieces fall away, and tells the rock when its merged mesh is stale and
// when the stone is gone. Owned by the stone's links; compound and searcher live on the fragment root.
class StonePiecesWatcher {
public:
    static constexpr float PERCANTAGE_TO_DETACH_ALL = 0.4f;

    StonePiecesWatcher(StonePiecesCompound* compound, Pathfinding::INotAttachedPiecesSearcher* nodeManager);

    // Detach, then OnNeedUpdateMesh when the number of whole pieces changed, then OnAllPiecesDestroy when
    // no piece is left.
    void NeedRecalculate();
    void Recalculate() { _onNeedUpdateMesh.Raise(); }
    // More than 40 % of the stone's initial pieces still live (never true for a stone built with none).
    bool PiecesMoreThanPercantage() const;

    Pathfinding::INotAttachedPiecesSearcher* PieceNodeManager() const { return _pieceNodeManager.Get(); }
    Engine::Event<>& OnAllPiecesDestroy() { return _onAllPiecesDestroy; }
    Engine::Event<>& OnNeedUpdateMesh() { return _onNeedUpdateMesh; }

private:
    void Detach();

    Engine::Event<> _onAllPiecesDestroy;
    Engine::Event<> _onNeedUpdateMesh;
    Engine::Ref<StonePiecesCompound> _compound;
    Engine::Ref<Pathfinding::INotAttachedPiecesSearcher> _pieceNodeManager;
    int _amountOfPiecesBeforeCalc = 0;
};
}  // namespace Core::Stone
