#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "game/Core/Logger/ILogger.h"
#include "game/Pathfinding/INode.h"

namespace Core::Pathfinding {

// Breadth-first search over the piece graph from one start. Nodes are borrows: a search is made and used
// within one call, while the graph does not change.
class BreadthSearch {
public:
    // Every node reached from the start, each with the node it was first reached from (the start: null),
    // and the order of first reach, the start first.
    class Map {
    public:
        std::vector<INode*> order;

        bool Contains(INode* node) const {
            return node != nullptr && !_slots.empty() && _slots[SlotOf(node)].first == node;
        }
        // The node a reached node was first reached from; null for the start and for nodes not reached.
        INode* Predecessor(INode* node) const {
            return node == nullptr || _slots.empty() ? nullptr : _slots[SlotOf(node)].second;
        }
        // Records a node first reached from `from` (appending it to the order); false if it was reached.
        bool Add(INode* node, INode* from);
        void Clear();

    private:
        // Open addressing over node pointers (a rock's few hundred nodes): no allocation per node.
        std::size_t SlotOf(INode* node) const;
        void Grow();

        std::vector<std::pair<INode*, INode*>> _slots;
    };

    // A missing logger means the default one; with cache the full map is computed at once.
    BreadthSearch(INode* start, bool cache, Logger::ILogger* logger = nullptr);

    static Map SearchMap(INode* start);
    // Reached nodes in order of first reach, the start included; empty before any search.
    const std::vector<INode*>& FoundedNodes() const { return _visited.order; }
    // The path from the start to the target, both included; empty when the target is not reached.
    std::vector<INode*> GetPath(INode* target, bool breakEarly);

private:
    // Returns whether the target was taken from the queue (the search stopped there when breakEarly).
    static bool Search(INode* start, Map& map, INode* target, bool breakEarly);

    INode* _start;
    Logger::ILogger* _logger;
    Map _visited;
    bool _fullScanned = false;
    bool _canFind = true;
};
}  // namespace Core::Pathfinding
