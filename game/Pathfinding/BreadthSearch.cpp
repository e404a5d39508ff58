#include "game/Pathfinding/BreadthSearch.h"

#include <algorithm>
#include <deque>

#include "game/Core/Logger/LogFactory.h"

namespace Core::Pathfinding {

BreadthSearch::BreadthSearch(INode* start, bool cache, Logger::ILogger* logger)
    : _start(start), _logger(logger != nullptr ? logger : &Logger::LogFactory::GetDefault()) {
    if (start == nullptr) {
        _logger->Log("You gave null start! Can't start search target", Logger::LogType::Error);
        _canFind = false;
        return;
    }
    if (cache) {
        Search(start, _visited, nullptr, false);
        _fullScanned = true;
    }
}

BreadthSearch::Map BreadthSearch::SearchMap(INode* start) {
    Map map;
    if (start != nullptr) Search(start, map, nullptr, false);
    return map;
}

bool BreadthSearch::Search(INode* start, Map& map, INode* target, bool breakEarly) {
    map.predecessors.clear();
    map.order.clear();
    map.predecessors.emplace(start, nullptr);
    map.order.push_back(start);
    // The order list doubles as the queue: entries are taken in the order they were appended.
    for (size_t next = 0; next < map.order.size(); ++next) {
        INode* node = map.order[next];
        if (node == target && breakEarly) return true;
        for (INode* neighbor : node->GetNeighbors())
            if (map.predecessors.emplace(neighbor, node).second) map.order.push_back(neighbor);
    }
    return target != nullptr && map.Contains(target);
}

std::vector<INode*> BreadthSearch::GetPath(INode* target, bool breakEarly) {
    if (target == nullptr) {
        _logger->Log("You gave null target to breadth search, returning null.", Logger::LogType::Warning);
        return {};
    }
    if (!_canFind) {
        _logger->Log("You gave null start to breadth search, returning null.", Logger::LogType::Warning);
        return {};
    }
    if (!_fullScanned) {
        bool stoppedAtTarget = Search(_start, _visited, target, breakEarly) && breakEarly;
        _fullScanned = !stoppedAtTarget;
    }
    if (!_visited.Contains(target)) return {};
    std::vector<INode*> path;
    for (INode* node = target; node != nullptr; node = _visited.predecessors.at(node)) path.push_back(node);
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace Core::Pathfinding
