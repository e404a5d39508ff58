/*
 * Keeps the two-way links between touching rock pieces and derives a piece's mesh and volume from
 * its collider. AddNeighbor writes both lists, TriggerOnDestroy takes the node out of both sides
 * before it tells listeners, and the readers also skip dead or destroyed entries. The volume is
 * worked out on first request and then kept.
 */
#include "game/Pathfinding/PieceNode.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"
#include "engine/Physics/MeshCollider.h"
#include "game/Tools/Geometry/MeshTools.h"

namespace Core::Pathfinding {

std::vector<INode*> PieceNode::GetNeighbors() const {
    std::vector<INode*> neighbors;
    neighbors.reserve(_neighbors.size());
    AppendNeighbors(neighbors);
    return neighbors;
}

void PieceNode::AppendNeighbors(std::vector<INode*>& out) const {
    for (const auto& neighbor : _neighbors)
        if (PieceNode* node = neighbor.Get(); node != nullptr && !node->_destroyed) out.push_back(node);
}

std::vector<PieceNode*> PieceNode::Neighbors() const {
    std::vector<PieceNode*> neighbors;
    for (const auto& neighbor : _neighbors)
        if (PieceNode* node = neighbor.Get(); node != nullptr && !node->_destroyed) neighbors.push_back(node);
    return neighbors;
}

void PieceNode::AddNeighbor(PieceNode& node) {
    if (&node == this || _destroyed || node._destroyed) return;
    auto has = [](const std::vector<Engine::Ref<PieceNode>>& list, const PieceNode* n) {
        return std::any_of(list.begin(), list.end(), [n](const Engine::Ref<PieceNode>& r) { return r == n; });
    };
    // Each side is checked on its own, so linking a pair twice, or in the other order, still
    // leaves one entry per list.
    if (!has(_neighbors, &node)) _neighbors.emplace_back(&node);
    if (!has(node._neighbors, this)) node._neighbors.emplace_back(this);
}

// Removes this side's entry only; the caller deals with the other node's list. An unknown node
// changes nothing.
void PieceNode::DeleteNeighbor(PieceNode* node) {
    auto it = std::find_if(_neighbors.begin(), _neighbors.end(), [node](const Engine::Ref<PieceNode>& r) { return r == node; });
    if (it != _neighbors.end()) _neighbors.erase(it);
}

void PieceNode::TriggerOnDestroy() {
    // OnDestroy calls this again after an explicit call; the flag keeps the event from being
    // raised twice.
    if (_destroyed) return;
    // DeleteNeighbor changes the neighbour's list and not the one walked here, since a node is
    // never its own neighbour.
    for (const auto& neighbor : _neighbors)
        if (PieceNode* node = neighbor.Get()) node->DeleteNeighbor(this);
    _neighbors.clear();
    // Set before the event, so listeners already see the node as destroyed and without links, and
    // AddNeighbor refuses it.
    _destroyed = true;
    _onNodeDelete.Raise(this);
}

Engine::Collider* PieceNode::GetCollider() const {
    if (Engine::Collider* set = _collider.Get()) return set;
    return GetGameObject().GetComponent<Engine::Collider>();
}

Engine::MeshCollider* PieceNode::GetMeshCollider() const { return dynamic_cast<Engine::MeshCollider*>(GetCollider()); }

void PieceNode::CompleteCleanUp() {
    if (_cleanUpCompleted) return;
    // Set before raising, so a listener that calls back in does not raise the event again.
    _cleanUpCompleted = true;
    _cleanUpComplete.Raise();
}

const Engine::MeshData* PieceNode::NodeMesh() const {
    Engine::MeshCollider* collider = GetMeshCollider();
    return collider != nullptr ? collider->GetSharedMesh().get() : nullptr;
}

float PieceNode::NodeVolume() const {
    // The collider must be in place before the first request: a missing mesh is cached as 0 like
    // any other result.
    if (!_volume) {
        const Engine::MeshData* mesh = NodeMesh();
        _volume = mesh != nullptr ? QuovarExtentions::MeshTools::Volume::Get(
                                        *mesh, std::abs(GetTransform().GetLocalScale().x))
                                  : 0.0f;
    }
    return *_volume;
}

void PieceNode::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("showNeighbors", showNeighbors);
    r("_collider", _collider);
}

void LayerNode::Reflect(Engine::Reflector& r) {
    PieceNode::Reflect(r);
    r("_init", _init);
}
}  // namespace Core::Pathfinding
