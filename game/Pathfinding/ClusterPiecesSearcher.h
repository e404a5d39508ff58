#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Pathfinding/INode.h"

namespace Core::Pathfinding {

// Splits the given nodes into clusters of touching nodes and returns the nodes of every cluster whose
// volume is under the delete volume, cluster by cluster, each in order of first reach.
class LostClusterSearcher {
public:
    explicit LostClusterSearcher(float deleteVolume) : _deleteVolume(deleteVolume) {}
    std::vector<IMeshNode*> Find(const std::vector<IMeshNode*>& nodes, std::vector<std::vector<IMeshNode*>>* clusters = nullptr) const;

private:
    float _deleteVolume;
};

// The detached-piece search of an empty rock, on the rock's root: every cluster of touching pieces too
// small to keep. It takes the nodes among its object's children (inactive ones too) when it wakes, so the
// assembly adds the nodes first; the search runs in full on every call.
class ClusterPiecesSearcher final : public Engine::Component, public INotAttachedPiecesSearcher {
public:
    static constexpr float DELETE_VOLUME = 0.01f;

    std::vector<PieceNode*> Find() override;

    std::string_view TypeName() const override { return "ClusterPiecesSearcher"; }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<IMeshNode>> _pieces;
    LostClusterSearcher _searcher{DELETE_VOLUME};
};
}  // namespace Core::Pathfinding
