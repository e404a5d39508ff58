/*
 * Ties the parts of a created stone together and gathers their current state into one StoneSave.
 * The piece saves come from the compound, the mesh id from the selected mesh, and the rest from
 * the level, statistics, root and creation data.
 */
#include "game/Core/Stone/StoneLinks.h"

namespace Core::Stone {

StoneLinks::StoneLinks(std::unique_ptr<StonePiecesWatcher> piecesWatcher, StonePiecesCompound* compound,
                       FossilAndStone::PiecesRoot* root, Pathfinding::INotAttachedPiecesSearcher* notAttachedPiecesSearcher,
                       std::unique_ptr<StoneStatistics> statistics, StoneMesh* stoneMesh, StoneLevel stoneLevel,
                       Korvath::Vastrel::Stones::StoneCreateData createData, Stone::StoneStats* stoneStats)
    : _piecesWatcher(std::move(piecesWatcher)), _compound(compound), _root(root), _searcher(notAttachedPiecesSearcher),
      _statistics(std::move(statistics)), _meshInstance(stoneMesh), _level(stoneLevel), _createData(std::move(createData)),
      _stoneStats(stoneStats) {}

Engine::GameObject* StoneLinks::GetGameObject() const {
    FossilAndStone::PiecesRoot* root = _root.Get();
    return root != nullptr ? &root->GetGameObject() : nullptr;
}

// Each part is tested on its own, so a save can still be built when some are gone; a missing one
// leaves an empty id, a zero or an empty piece list.
StoneSave StoneLinks::CreateSave() const {
    StoneSave save;
    save.StoneStatsId = _stoneStats ? _stoneStats->GetName() : std::string();
    save.ShatterSeed = _root ? _root->ShatterSeed() : 0;
    save.remainedPieces = _compound ? _compound->CreateSaves() : std::vector<StonePieceSave>{};
    save.PiecesDestroyed = _statistics ? _statistics->PiecesDestroyed() : 0;
    save.Level = _level.Level();
    save.SplitBehaviorID = _createData.SplitBehaviorID();
    save.BaseHealth = _createData.BaseHealth();
    // Two steps can fail here: the mesh component may be gone, or it may have no mesh selected.
    StoneMeshId* mesh = _meshInstance ? _meshInstance->Value() : nullptr;
    save.StoneMeshId = mesh != nullptr ? mesh->ID() : std::string();
    return save;
}
}  // namespace Core::Stone
