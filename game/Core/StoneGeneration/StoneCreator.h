#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "game/Core/FossilAndStone/IPiece.h"
#include "game/Core/Stone/StoneLevel.h"
#include "game/Core/Stone/StoneLinks.h"
#include "game/Core/Stone/StoneMesh.h"
#include "game/Core/Stone/StoneStats.h"
#include "game/Core/StoneGeneration/StoneShatterData.h"

namespace Core::Stone {

// A stone kind's model, cut into fragments that wait under their root to become pieces.
class SplittedStone {
public:
    SplittedStone(Engine::GameObject* root, std::vector<Engine::Ref<Engine::GameObject>> pieces,
                  StoneMesh* stoneMesh, int seed, Stone::StoneStats* stoneStats)
        : _root(root),
          _pieces(std::move(pieces)),
          _stoneMesh(stoneMesh),
          _seed(seed),
          _stoneStats(stoneStats) {}

    Engine::GameObject* Root() const { return _root.Get(); }
    // The fragments still there, in fracture order.
    std::vector<Engine::GameObject*> Pieces() const;
    StoneMesh* StoneMeshInstance() const { return _stoneMesh.Get(); }
    int Seed() const { return _seed; }
    Stone::StoneStats* StoneStats() const { return _stoneStats; }

private:
    Engine::Ref<Engine::GameObject> _root;
    std::vector<Engine::Ref<Engine::GameObject>> _pieces;
    Engine::Ref<StoneMesh> _stoneMesh;
    int _seed;
    Stone::StoneStats* _stoneStats;
};

// Copies a stone kind's model under a parent and cuts it by seed with the shared stone settings.
class StoneSplitter {
public:
    // Null when the kind has no usable model (logged). An empty mesh id draws a variant by weight.
    static std::optional<SplittedStone> Split(Engine::Transform& parent, Stone::StoneStats& stoneStats,
                                              int seed, std::string_view meshId);
    // Moves the mesh's vertices so that its bounds centre is the model's origin, where the fossil sits.
    static void SnapMeshToCenter(StoneMesh& stoneMesh);
};

// Turns a split stone's fragments into stone pieces and builds the stone's links.
class StoneCreator {
public:
    // The tool action is shared by every piece and outlives the rocks.
    explicit StoneCreator(FossilAndStone::IPieceInteract* toolAction) : _toolAction(toolAction) {}

    // For a rock with a fossil the piece graph is linked by the rock assembly, once the centre exists.
    std::unique_ptr<StoneLinks> GetStone(const SplittedStone& splittedStone,
                                         IStoneShatterData& stoneShatterData, const StoneLevel& stoneLevel,
                                         const Korvath::Vastrel::Stones::StoneCreateData& createData);

private:
    std::vector<StonePiece> IterateFragments(const std::vector<Engine::GameObject*>& fragments,
                                             StoneMesh& model, Engine::GameObject& root,
                                             IStoneShatterData& data, const StoneLevel& level);

    FossilAndStone::IPieceInteract* _toolAction;
};
}  // namespace Core::Stone
