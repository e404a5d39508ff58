/*
 * Finds the groups of touching pieces whose summed volume is too small to keep. Awake collects the
 * nodes under the object as references; each Find then drops the dead ones and hands plain
 * pointers to the searcher, which walks the graph from every node not yet reached.
 */
#include "game/Pathfinding/ClusterPiecesSearcher.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/Core/GameObject.h"
#include "game/Pathfinding/BreadthSearch.h"
#include "game/Pathfinding/PieceNode.h"

namespace Core::Pathfinding {

std::vector<IMeshNode*> LostClusterSearcher::Find(const std::vector<IMeshNode*>& nodes,
                                                  std::vector<std::vector<IMeshNode*>>* clusters) const {
    std::unordered_map<INode*, IMeshNode*> meshNodes;
    // The walk yields INode pointers; this map leads back to the mesh node and also tells which
    // reached nodes were given.
    for (IMeshNode* node : nodes) meshNodes.emplace(static_cast<INode*>(node), node);
    std::unordered_set<INode*> clustered;
    std::vector<IMeshNode*> detached;
    if (clusters != nullptr) clusters->clear();
    for (IMeshNode* start : nodes) {
        if (clustered.count(static_cast<INode*>(start)) != 0) continue;
        BreadthSearch::Map map = BreadthSearch::SearchMap(start);
        std::vector<IMeshNode*> cluster;
        float volume = 0;
        for (INode* reached : map.order) {
            clustered.insert(reached);
            auto it = meshNodes.find(reached);
            // A reached node that was not given is marked as clustered but adds neither volume nor
            // a member.
            if (it == meshNodes.end()) continue;
            cluster.push_back(it->second);
            volume += it->second->Volume();
        }
        // Strictly less: with a limit of 0.01, two touching pieces of 0.004 sum to 0.008 and are
        // both returned, while two of 0.006 reach 0.012 and stay.
        if (volume < _deleteVolume) detached.insert(detached.end(), cluster.begin(), cluster.end());
        if (clusters != nullptr) clusters->push_back(std::move(cluster));
    }
    return detached;
}

void ClusterPiecesSearcher::Awake() {
    for (IMeshNode* node : GetGameObject().GetComponentsInChildren<IMeshNode>(true)) _pieces.emplace_back(node);
}

std::vector<PieceNode*> ClusterPiecesSearcher::Find() {
    // Purged first, because the search dereferences every pointer it is given.
    std::erase_if(_pieces, [](const Engine::Ref<IMeshNode>& node) { return !node || node->Destroyed(); });
    std::vector<IMeshNode*> live;
    live.reserve(_pieces.size());
    for (const auto& node : _pieces) live.push_back(node.Get());
    std::vector<PieceNode*> result;
    for (IMeshNode* node : _searcher.Find(live))
        if (auto* piece = dynamic_cast<PieceNode*>(node)) result.push_back(piece);
    return result;
}
}  // namespace Core::Pathfinding
