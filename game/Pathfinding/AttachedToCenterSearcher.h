#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Pathfinding/INode.h"
#include "game/Pathfinding/PieceNode.h"

namespace Core::Pathfinding {

// The detached-piece search of a rock with a fossil, on the rock's root: a piece is detached when no chain
// of touching pieces leads from it to the centre, and so is everything still attached when it totals
// less than the delete volume. Also gives every stone piece its layer once the graph is built.
class AttachedToCenterSearcher final : public Engine::Component, public INotAttachedPiecesSearcher {
public:
    static constexpr float DEFAULT_DELETE_VOLUME = 0.01f;

    // Acts only the first time.
    void Init(PieceNode* origin, const std::vector<LayerNode*>& pieceNodes);
    // Nothing until a node was removed since the last search.
    std::vector<PieceNode*> Find() override;
    void RemoveNode(PieceNode* node);

    bool NeedRecalculation() const { return _needRecalculation; }
    bool LayersComputed() const { return _layersComputed; }
    int NodeCount() const { return static_cast<int>(_pieceNodes.size()); }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "AttachedToCenterSearcher"; }

private:
    void UpdateLayers();
    // Layers wait for every node still in the graph, so a node that goes before it finished does not
    // keep them from ever being computed.
    void TryComputeLayers();

    Engine::Ref<PieceNode> _origin;
    std::vector<Engine::Ref<LayerNode>> _pieceNodes;
    bool _needRecalculation = false;
    int _cleanUpCompleted = 0;
    bool _layersComputed = false;
    float _deleteVolume = DEFAULT_DELETE_VOLUME;
};
}  // namespace Core::Pathfinding
