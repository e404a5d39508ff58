/*
 * Keeps the list of live pieces in step with their deaths and answers questions about it. Init
 * subscribes UpdateList to each piece's Died event, and UpdateList takes the dead piece out of the
 * graph and then out of the list. The render group isn't stored but worked out from current health
 * at each call.
 */
#include "game/Core/Stone/StonePiecesCompound.h"

#include <algorithm>
#include <limits>

#include "engine/Core/GameObject.h"

namespace Core::Stone {

StonePiecesCompound& StonePiecesCompound::Init(std::vector<StonePiece> pieces) {
    _stonePieces = std::move(pieces);
    // Stays fixed as pieces die, as the base for the share still alive: 4 of 10 left is 0.4.
    _initNumberOfPieces = static_cast<int>(_stonePieces.size());
    for (const StonePiece& piece : _stonePieces)
        if (StoneHealthPiece* core = piece.Core()) core->Health().Died().Add(this, &StonePiecesCompound::UpdateList);
    return *this;
}

bool StonePiecesCompound::InRenderGroup(const StonePiece& piece) {
    StoneHealthPiece* core = piece.Core();
    if (core == nullptr) return false;
    Health::IHP& hp = core->Health();
    // Compares present health, so a piece healed back to its maximum counts as whole again.
    return hp.Value() == hp.MaxValue();
}

// The pointers lead into _stonePieces and are valid only until a piece is removed or Init replaces
// the list.
std::vector<const StonePiece*> StonePiecesCompound::StonePiecesInRenderGroup() const {
    std::vector<const StonePiece*> group;
    for (const StonePiece& piece : _stonePieces)
        if (InRenderGroup(piece)) group.push_back(&piece);
    return group;
}

int StonePiecesCompound::RenderGroupCount() const {
    return static_cast<int>(std::count_if(_stonePieces.begin(), _stonePieces.end(), InRenderGroup));
}

std::vector<Engine::MeshFilter*> StonePiecesCompound::GetMeshFiltersNotInRenderGroup() const {
    std::vector<Engine::MeshFilter*> filters;
    for (const StonePiece& piece : _stonePieces)
        if (!InRenderGroup(piece))
            if (StoneInvisiblePiece* visual = piece.InvisiblePiece(); visual != nullptr && visual->MeshFilter() != nullptr)
                filters.push_back(visual->MeshFilter());
    return filters;
}

void StonePiecesCompound::DisableColliderInputForAll() {
    for (const StonePiece& piece : _stonePieces)
        if (StoneColliderPiece* collider = piece.Collider()) collider->DisableInteraction();
}

void StonePiecesCompound::RemoveAllPieces() {
    // The list is emptied before the first death, so handlers that run during the loop see a stone
    // without pieces and can't disturb the iteration.
    std::vector<StonePiece> pieces = std::move(_stonePieces);
    _stonePieces.clear();
    for (const StonePiece& piece : pieces)
        if (StoneHealthPiece* core = piece.Core()) {
            // Disconnected first, so this damage doesn't bring UpdateList into play.
            core->Health().Died().Remove(this, &StonePiecesCompound::UpdateList);
            core->HealthImplementation().GetDamage(std::numeric_limits<float>::max());
        }
}

std::vector<StonePieceSave> StonePiecesCompound::CreateSaves() const {
    std::vector<StonePieceSave> saves;
    saves.reserve(_stonePieces.size());
    for (const StonePiece& piece : _stonePieces) {
        StoneHealthPiece* core = piece.Core();
        // A piece without its health component has nothing to store and is left out, so there may
        // be fewer saves than pieces.
        if (core == nullptr) continue;
        saves.emplace_back(core->Health().Value(), core->GetGameObject().GetName(),
                           piece.Stats() != nullptr ? piece.Stats()->GetName() : std::string());
    }
    return saves;
}

const StonePiece* StonePiecesCompound::FindByNode(const Pathfinding::PieceNode* node) const {
    for (const StonePiece& piece : _stonePieces)
        if (piece.PieceNode() == node) return &piece;
    return nullptr;
}

void StonePiecesCompound::UpdateList(Health::IHP* sender) {
    auto it = std::find_if(_stonePieces.begin(), _stonePieces.end(), [sender](const StonePiece& piece) {
        return piece.Core() != nullptr && &piece.Core()->Health() == sender;
    });
    if (it == _stonePieces.end()) return;
    // A copy, because handlers of the node's removal may change the vector and invalidate the
    // iterator; the entry is searched for again below for the same reason.
    StonePiece piece = *it;
    // The graph forgets the node first, so the next search sees the piece gone.
    if (Pathfinding::PieceNode* node = piece.PieceNode()) node->TriggerOnDestroy();
    _stonePieces.erase(std::find_if(_stonePieces.begin(), _stonePieces.end(), [sender](const StonePiece& p) {
        return p.Core() != nullptr && &p.Core()->Health() == sender;
    }));
    sender->Died().Remove(this, &StonePiecesCompound::UpdateList);
}
}  // namespace Core::Stone
