#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "game/Core/CompleteRock/FossilSave.h"
#include "game/Core/Fossil/FossilCore.h"
#include "game/Core/Fossil/FossilData.h"
#include "game/Core/Fossil/FossilMesh.h"
#include "game/Core/FossilAndStone/PiecesRoot.h"
#include "game/Pathfinding/PieceNode.h"

namespace Core::Fossil {

// The fossil's hidden fragments, in fracture order. They live under the fossil's fragment root.
class FossilCompound {
public:
    explicit FossilCompound(std::vector<Engine::Ref<FossilInvisiblePiece>> pieces)
        : _invisiblePieces(std::move(pieces)) {}
    const std::vector<Engine::Ref<FossilInvisiblePiece>>& InvisiblePieces() const { return _invisiblePieces; }
    // The pieces still there, borrowed for the caller's call.
    std::vector<FossilAndStone::IInvisiblePiece*> LivePieces() const;

private:
    std::vector<Engine::Ref<FossilInvisiblePiece>> _invisiblePieces;
};

// Everything one fossil inside a rock consists of. The components live on the rock's objects; this bundle
// refers to them by Ref and reads null for what has gone (a burst root fades away). Stats is a shared asset.
class FossilLinks {
public:
    FossilLinks(FossilCollider* collider, Pathfinding::CenterNode* pieceNode, FossilCore* core,
                FossilAndStone::PiecesRoot* root, FossilCompound compound, FossilMesh* mesh,
                FossilData* stats)
        : _collider(collider),
          _pieceNode(pieceNode),
          _core(core),
          _root(root),
          _compound(std::move(compound)),
          _mesh(mesh),
          _stats(stats) {}

    FossilCollider* Collider() const { return _collider.Get(); }
    Pathfinding::CenterNode* PieceNode() const { return _pieceNode.Get(); }
    FossilCore* Core() const { return _core.Get(); }
    FossilAndStone::PiecesRoot* Root() const { return _root.Get(); }
    const FossilCompound& Compound() const { return _compound; }
    FossilMesh* Mesh() const { return _mesh.Get(); }
    void SetMesh(FossilMesh* mesh) { _mesh = mesh; }
    FossilData* Stats() const { return _stats; }
    void SetStats(FossilData* stats) { _stats = stats; }

    // The fossil's current health; 0 once its core has gone.
    float RemainingHealth() const;
    // The kind's name and the current health (a full fossil saves its maximum, not -1).
    FossilSave CreateSave() const {
        return FossilSave(_stats != nullptr ? _stats->ID() : std::string(), RemainingHealth());
    }

private:
    Engine::Ref<FossilCollider> _collider;
    Engine::Ref<Pathfinding::CenterNode> _pieceNode;
    Engine::Ref<FossilCore> _core;
    Engine::Ref<FossilAndStone::PiecesRoot> _root;
    FossilCompound _compound;
    Engine::Ref<FossilMesh> _mesh;
    FossilData* _stats = nullptr;
};
}  // namespace Core::Fossil
