#pragma once

#include <unordered_map>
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
    struct Map {
        std::unordered_map<INode*, INode*> predecessors;
        std::vector<INode*> order;
        bool Contains(INode* node) const { return predecessors.count(node) != 0; }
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
