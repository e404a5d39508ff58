#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Render/MeshFilter.h"
#include "game/Core/Health/IHP.h"
#include "game/Core/Stone/StonePiece.h"
#include "game/Core/Stone/StoneSave.h"

namespace Core::Stone {

// The live pieces of a stone, on the rock's fragment root, in creation order. A piece leaves the list when
// it dies, after its node has left the piece graph.
class StonePiecesCompound final : public Engine::Component {
public:
    StonePiecesCompound& Init(std::vector<StonePiece> pieces);

    const std::vector<StonePiece>& StonePieces() const { return _stonePieces; }
    int InitNumberOfPieces() const { return _initNumberOfPieces; }
    void SetInitNumberOfPieces(int count) { _initNumberOfPieces = count; }

    // The pieces never damaged, which the rock's merged mesh draws; a damaged piece draws itself.
    std::vector<const StonePiece*> StonePiecesInRenderGroup() const;
    int RenderGroupCount() const;
    std::vector<Engine::MeshFilter*> GetMeshFiltersNotInRenderGroup() const;
    void DisableColliderInputForAll();
    void RemoveAllPieces();
    std::vector<StonePieceSave> CreateSaves() const;

    // The live piece on this node, or null.
    const StonePiece* FindByNode(const Pathfinding::PieceNode* node) const;

    std::string_view TypeName() const override { return "StonePiecesCompound"; }

private:
    void UpdateList(Health::IHP* sender);
    static bool InRenderGroup(const StonePiece& piece);

    std::vector<StonePiece> _stonePieces;
    int _initNumberOfPieces = 0;
};
}  // namespace Core::Stone
