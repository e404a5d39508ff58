#include "game/Core/Stone/StonePiecesWatcher.h"

namespace Core::Stone {

StonePiecesWatcher::StonePiecesWatcher(StonePiecesCompound* compound, Pathfinding::INotAttachedPiecesSearcher* nodeManager)
    : _compound(compound), _pieceNodeManager(nodeManager) {
    if (compound != nullptr) _amountOfPiecesBeforeCalc = compound->RenderGroupCount();
}

bool StonePiecesWatcher::PiecesMoreThanPercantage() const {
    StonePiecesCompound* compound = _compound.Get();
    if (compound == nullptr || compound->InitNumberOfPieces() <= 0) return false;
    float live = static_cast<float>(compound->StonePieces().size());
    return live / static_cast<float>(compound->InitNumberOfPieces()) > PERCANTAGE_TO_DETACH_ALL;
}

void StonePiecesWatcher::NeedRecalculate() {
    StonePiecesCompound* compound = _compound.Get();
    if (compound == nullptr) return;
    Detach();
    int renderGroup = compound->RenderGroupCount();
    if (renderGroup != _amountOfPiecesBeforeCalc) {
        _amountOfPiecesBeforeCalc = renderGroup;
        _onNeedUpdateMesh.Raise();
    }
    if (compound->StonePieces().empty()) _onAllPiecesDestroy.Raise();
}

void StonePiecesWatcher::Detach() {
    Pathfinding::INotAttachedPiecesSearcher* searcher = _pieceNodeManager.Get();
    StonePiecesCompound* compound = _compound.Get();
    if (searcher == nullptr || compound == nullptr) return;
    std::vector<Pathfinding::PieceNode*> detached = searcher->Find();
    if (detached.empty()) return;
    size_t live = compound->StonePieces().size();
    // When every remaining piece lost its hold while much of the stone is left, the stone stays whole.
    if (detached.size() == live && PiecesMoreThanPercantage()) return;
    // Each death updates the graph and the compound before the next: the nodes are borrows for this call
    // (destruction waits for the end of the frame), and each is looked up again among the live pieces.
    for (Pathfinding::PieceNode* node : detached) {
        const StonePiece* piece = compound->FindByNode(node);
        if (piece == nullptr) continue;
        if (StoneColliderPiece* collider = piece->Collider()) collider->TriggerDie();
    }
}
}  // namespace Core::Stone
