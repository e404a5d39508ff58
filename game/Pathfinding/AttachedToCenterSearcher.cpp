/*
 * Finds the pieces that have lost their connection to the origin by comparing the tracked pieces
 * with what a breadth-first search still reaches. Init hooks two events of the tracked nodes:
 * deletion, which asks for a new search, and the end of clean-up, which leads to the one-time
 * layer computation. Find searches only after a removal and then resets that request.
 */
#include "game/Pathfinding/AttachedToCenterSearcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Data/Reflector.h"
#include "game/Pathfinding/BreadthSearch.h"

namespace Core::Pathfinding {

void AttachedToCenterSearcher::Init(PieceNode* origin, const std::vector<LayerNode*>& pieceNodes) {
    // A later call returns before the loop, so the handlers are not added a second time.
    if (_origin || origin == nullptr) return;
    _origin = origin;
    for (LayerNode* node : pieceNodes) {
        if (node == nullptr) continue;
        _pieceNodes.emplace_back(node);
        node->OnNodeDelete().Add(this, &AttachedToCenterSearcher::RemoveNode);
        node->CleanUpComplete().Add(this, &AttachedToCenterSearcher::UpdateLayers);
    }
    // Nodes may have finished before the handlers were added; if all had, no event would come to
    // start the computation.
    TryComputeLayers();
}

void AttachedToCenterSearcher::RemoveNode(PieceNode* node) {
    node->OnNodeDelete().Remove(this, &AttachedToCenterSearcher::RemoveNode);
    node->CleanUpComplete().Remove(this, &AttachedToCenterSearcher::UpdateLayers);
    std::erase_if(_pieceNodes, [node](const Engine::Ref<LayerNode>& n) { return !n || n.Get() == node; });
    _needRecalculation = true;
    TryComputeLayers();
}

void AttachedToCenterSearcher::UpdateLayers() {
    ++_cleanUpCompleted;
    TryComputeLayers();
}

void AttachedToCenterSearcher::TryComputeLayers() {
    if (_layersComputed || !_origin) return;
    bool allDone = std::all_of(_pieceNodes.begin(), _pieceNodes.end(),
                               [](const Engine::Ref<LayerNode>& n) { return !n || n->CleanUpCompleted(); });
    if (!allDone) return;
    _layersComputed = true;
    BreadthSearch::Map map = BreadthSearch::SearchMap(_origin.Get());
    std::unordered_map<INode*, int> depth;
    depth.emplace(map.order.front(), 0);
    // A node's predecessor stands earlier in the order, so its depth is already known: for origin,
    // A, B in a chain, A gets 1 and B gets 2.
    for (size_t i = 1; i < map.order.size(); ++i)
        depth[map.order[i]] = depth[map.Predecessor(map.order[i])] + 1;
    for (const auto& ref : _pieceNodes) {
        LayerNode* node = ref.Get();
        if (node == nullptr) continue;
        auto it = depth.find(static_cast<INode*>(node));
        // A piece the search did not reach gets layer -1.
        node->Init(it != depth.end() ? it->second : -1);
        node->CleanUpComplete().Remove(this, &AttachedToCenterSearcher::UpdateLayers);
    }
}

std::vector<PieceNode*> AttachedToCenterSearcher::Find() {
    if (!_needRecalculation) return {};
    BreadthSearch::Map map = BreadthSearch::SearchMap(_origin.Get());
    std::vector<PieceNode*> result;
    for (const auto& ref : _pieceNodes) {
        LayerNode* node = ref.Get();
        if (node != nullptr && (node == _origin.Get() || !map.Contains(static_cast<INode*>(node)))) result.push_back(node);
    }
    _needRecalculation = false;

    // A remnant that small falls away with the rest. Volumes are never negative, so the sum can stop at the
    // threshold (a NaN volume never reaches it, as before).
    float volume = 0;
    // Index 0 is the origin, which is left out of the sum. With a threshold of 0.01, pieces of
    // 0.004 and 0.005 total 0.009 and fall; a third of 0.002 brings 0.011 and all stay.
    for (size_t i = 1; i < map.order.size() && !(volume >= _deleteVolume); ++i)
        if (auto* node = dynamic_cast<LayerNode*>(map.order[i])) volume += node->Volume();
    if (volume < _deleteVolume)
        for (size_t i = 1; i < map.order.size(); ++i)
            if (auto* node = dynamic_cast<LayerNode*>(map.order[i])) result.push_back(node);
    return result;
}

void AttachedToCenterSearcher::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_deleteVolume", _deleteVolume);
}
}  // namespace Core::Pathfinding
