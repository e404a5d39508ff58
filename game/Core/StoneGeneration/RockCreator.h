#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/CompleteRock/SedimentaryRockSave.h"
#include "game/Core/FossilAndStone/IPiece.h"
#include "game/Core/Stone/StoneLevel.h"
#include "game/Core/Stone/StoneStats.h"
#include "game/Core/StoneGeneration/RockItems.h"
#include "game/Core/StoneGeneration/StoneCreator.h"

namespace Core::CompleteRock {

// The final assembly of a rock object from its two halves.
class RockInit {
public:
    static IRock* AddSedimentaryRock(Engine::GameObject& gameObject, std::unique_ptr<Stone::StoneLinks> stone,
                                     Fossil::FossilLinks fossil);
    static IRock* AddEmptyRock(Engine::GameObject& gameObject, std::unique_ptr<Stone::StoneLinks> stone);
};

// The recipe of one rock: its object, stone kind, fossil kind (none for an empty rock) and mesh id
// (empty draws one).
struct CreateRockData {
    Engine::GameObject* ParentGameObject = nullptr;
    Stone::StoneStats* StoneStats = nullptr;
    Fossil::FossilData* FossilStats = nullptr;
    std::string StoneMeshID;
};

// The rock factory: fresh rocks of given kinds and rocks rebuilt from their records. Every piece gets the
// given tool action, which must outlive the rocks. Failures leave nothing behind and return null (logged).
class RockCreator {
public:
    // A fresh rock at a fixed level. A fossil kind that cannot make a fossil gives an empty rock, with an
    // error, instead of throwing out of the caller's frame.
    static IRock* CreateRock(Fossil::FossilData* fossilStats, Stone::StoneStats& stoneStats, int level,
                             FossilAndStone::IPieceInteract* pieceInteract, std::string_view stoneMeshID = {},
                             int seed = 0);
    static SedimentaryRock* Create(Fossil::FossilData& fossilStats, Stone::StoneStats& stoneStats,
                                   FossilAndStone::IPieceInteract* pieceInteract, int level,
                                   std::string_view stoneMeshID);
    // Rebuilds one record: the same stone kind, mesh and seed give the same fragments, and only the saved
    // ones remain, each with its own saved health and kind. A record whose stone kind or mesh is unknown
    // is not rebuilt (null, logged): the caller keeps the record. A fossil saved at health 0 was crushed;
    // the rock comes back without it rather than with a fossil that could still be cleaned.
    static IRock* CreateFromSave(const SedimentaryRockSave& save,
                                 FossilAndStone::IPieceInteract* pieceInteract);
    static std::vector<IRock*> CreateFromSave(const std::vector<SedimentaryRockSave>& saves,
                                              FossilAndStone::IPieceInteract* pieceInteract);

    // The assembly every pipeline shares: the fossil (when its kind can make one) first, then the stone,
    // cut here or, for a converted preview, already cut (its seed is the split's).
    static IRock* Build(CreateRockData data, FossilAndStone::IPieceInteract* pieceInteract,
                        Stone::StoneLevel level, int seed, const SedimentaryRockSave* save,
                        const Stone::SplittedStone* existing = nullptr);
};

// Rebuilds any stored item from its record (a data asset, "Inventory/ItemCreator").
class CollectableItemCreator : public Engine::ScriptableObject {
public:
    // Null when the record cannot be rebuilt (logged).
    ICollectableItem* CreateFromSave(const SedimentaryRockSave& save);
    FossilAndStone::IPieceInteract* PieceInteract() const;
    // In place of the asset's own tool action, followed by Ref: once it is gone the asset's own is used.
    void SetPieceInteract(FossilAndStone::IPieceInteract* pieceInteract) { _override = pieceInteract; }

    void Reflect(Engine::Reflector& r) override;

private:
    Engine::Ref<Engine::ScriptableObject> _pieceInteract;
    Engine::Ref<FossilAndStone::IPieceInteract> _override;
};
}  // namespace Core::CompleteRock
