/*
 * Bundles the components of a fragment into a small value that the compound can store in a vector
 * and copy cheaply. Copies refer to the same components, so copying or erasing a StonePiece
 * neither duplicates nor destroys the fragment.
 */
#pragma once

#include "engine/Core/Ref.h"
#include "game/Core/Stone/StoneColliderPiece.h"
#include "game/Core/Stone/StoneHealthPiece.h"
#include "game/Core/Stone/StoneInvisiblePiece.h"
#include "game/Core/Stone/StonePieceStats.h"
#include "game/Core/Stone/StoneSoundPiece.h"
#include "game/Pathfinding/PieceNode.h"

namespace Core::Stone {

// The components of one fragment, held by reference: they live on the fragment's object, which the
// fragment root owns.
class StonePiece {
public:
    StonePiece(StoneColliderPiece* colliderPiece, StoneInvisiblePiece* invisiblePiece, Pathfinding::PieceNode* pieceNode,
               StoneHealthPiece* healthPiece, StonePieceStats* stats, StoneSoundPiece* stoneSoundPiece)
        : _collider(colliderPiece), _invisiblePiece(invisiblePiece), _pieceNode(pieceNode), _core(healthPiece),
          _stats(stats), _stoneSoundPiece(stoneSoundPiece) {}

    // May be null, like the other accessors' results, so callers test the pointer before use.
    StoneColliderPiece* Collider() const { return _collider.Get(); }
    StoneInvisiblePiece* InvisiblePiece() const { return _invisiblePiece.Get(); }
    // The node's address serves as a key: the compound finds the piece of a graph node by
    // comparing it.
    Pathfinding::PieceNode* PieceNode() const { return _pieceNode.Get(); }
    // The fragment's health, by which the compound tells whole pieces from damaged ones and
    // recognises the one that died.
    StoneHealthPiece* Core() const { return _core.Get(); }
    StonePieceStats* Stats() const { return _stats.Get(); }
    StoneSoundPiece* SoundPiece() const { return _stoneSoundPiece.Get(); }

private:
    Engine::Ref<StoneColliderPiece> _collider;
    Engine::Ref<StoneInvisiblePiece> _invisiblePiece;
    Engine::Ref<Pathfinding::PieceNode> _pieceNode;
    Engine::Ref<StoneHealthPiece> _core;
    Engine::Ref<StonePieceStats> _stats;
    Engine::Ref<StoneSoundPiece> _stoneSoundPiece;
};
}  // namespace Core::Stone
