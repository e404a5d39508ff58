/*
 * Gives one access point to the parts of a stone, so that code holding it can reach the pieces,
 * graph searcher, mesh, level and creation data. Parts that live on game objects come back as
 * pointers that may be null, while the watcher and statistics come back as references. The setters
 * replace a single part and leave the others as they are, and CreateSave reads whatever is set at
 * that moment.
 */
#pragma once

#include <memory>

#include "engine/Core/Ref.h"
#include "game/Core/FossilAndStone/PiecesRoot.h"
#include "game/Core/Stone/StoneLevel.h"
#include "game/Core/Stone/StoneMesh.h"
#include "game/Core/Stone/StonePiecesCompound.h"
#include "game/Core/Stone/StonePiecesWatcher.h"
#include "game/Core/Stone/StoneSave.h"
#include "game/Core/Stone/StoneStatistics.h"
#include "game/Core/Stone/StoneStats.h"
#include "game/Pathfinding/INode.h"

namespace Core::Stone {

// Everything a created stone consists of. Owns its watcher and statistics; the compound, root, searcher
// and mesh are components of the rock and are held by reference.
class StoneLinks {
public:
    StoneLinks(std::unique_ptr<StonePiecesWatcher> piecesWatcher, StonePiecesCompound* compound,
               FossilAndStone::PiecesRoot* root, Pathfinding::INotAttachedPiecesSearcher* notAttachedPiecesSearcher,
               std::unique_ptr<StoneStatistics> statistics, StoneMesh* stoneMesh, StoneLevel stoneLevel,
               Korvath::Vastrel::Stones::StoneCreateData createData, Stone::StoneStats* stoneStats);

    // Dereferenced without a check, so the constructor must have been given a watcher; the same
    // holds for Statistics().
    StonePiecesWatcher& PiecesWatcher() const { return *_piecesWatcher; }
    StonePiecesCompound* Compound() const { return _compound.Get(); }
    FossilAndStone::PiecesRoot* Root() const { return _root.Get(); }
    Pathfinding::INotAttachedPiecesSearcher* NotAttachedPiecesSearcher() const { return _searcher.Get(); }
    StoneStatistics& Statistics() const { return *_statistics; }
    StoneMesh* MeshInstance() const { return _meshInstance.Get(); }
    // Only changes which component is referred to; the mesh it shows is picked by its own Init.
    void SetMeshInstance(StoneMesh* mesh) { _meshInstance = mesh; }
    StoneLevel& Level() { return _level; }
    // Copies the multiple and level into the existing object: handlers added through Level() stay
    // connected, but LevelChanged isn't raised.
    void SetLevel(const StoneLevel& level) { _level = level; }
    const Korvath::Vastrel::Stones::StoneCreateData& CreateData() const { return _createData; }
    void SetCreateData(Korvath::Vastrel::Stones::StoneCreateData data) { _createData = std::move(data); }
    Stone::StoneStats* StoneStats() const { return _stoneStats.Get(); }
    void SetStoneStats(Stone::StoneStats* stats) { _stoneStats = stats; }
    // The root's object; null once it is gone.
    Engine::GameObject* GetGameObject() const;

    StoneSave CreateSave() const;

private:
    // Sole ownership, which also means that StoneLinks can't be copied.
    std::unique_ptr<StonePiecesWatcher> _piecesWatcher;
    Engine::Ref<StonePiecesCompound> _compound;
    Engine::Ref<FossilAndStone::PiecesRoot> _root;
    Engine::Ref<Pathfinding::INotAttachedPiecesSearcher> _searcher;
    std::unique_ptr<StoneStatistics> _statistics;
    Engine::Ref<StoneMesh> _meshInstance;
    StoneLevel _level;
    Korvath::Vastrel::Stones::StoneCreateData _createData;
    Engine::Ref<Stone::StoneStats> _stoneStats;
};
}  // namespace Core::Stone
