/*
 * Searches a node graph breadth-first and rebuilds paths from the result. Search fills a Map,
 * whose order list is also the queue and whose hash table records where a node was first reached
 * from. GetPath follows those records back from the target, and reuses a completed scan for later
 * targets.
 */
#include "game/Pathfinding/BreadthSearch.h"

#include <algorithm>
#include <cstdint>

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

std::size_t BreadthSearch::Map::SlotOf(INode* node) const {
    // The mask works because the table size is a power of two, and the table must not be empty.
    // Probing ends because Add keeps at least half of the slots free.
    const std::size_t mask = _slots.size() - 1;
    std::size_t i = (reinterpret_cast<std::uintptr_t>(node) >> 4) * 0x9E3779B97F4A7C15ull >> 20 & mask;
    while (_slots[i].first != nullptr && _slots[i].first != node) i = (i + 1) & mask;
    return i;
}

void BreadthSearch::Map::Grow() {
    std::vector<std::pair<INode*, INode*>> old;
    old.swap(_slots);
    _slots.assign(old.empty() ? 64 : old.size() * 2, {nullptr, nullptr});
    // Positions depend on the table size, so entries are placed anew instead of copied across.
    for (const auto& slot : old)
        if (slot.first != nullptr) _slots[SlotOf(slot.first)] = slot;
}

bool BreadthSearch::Map::Add(INode* node, INode* from) {
    if (node == nullptr) return false;
    // An empty table grows to 64 slots at the first node; the 33rd node (66 > 64) takes it to 128.
    if ((order.size() + 1) * 2 > _slots.size()) Grow();
    auto& slot = _slots[SlotOf(node)];
    // The first predecessor stays, which is what makes the path one with the fewest steps.
    if (slot.first == node) return false;
    slot = {node, from};
    order.push_back(node);
    return true;
}

void BreadthSearch::Map::Clear() {
    order.clear();
    _slots.clear();
}

BreadthSearch::Map BreadthSearch::SearchMap(INode* start) {
    Map map;
    if (start != nullptr) Search(start, map, nullptr, false);
    return map;
}

bool BreadthSearch::Search(INode* start, Map& map, INode* target, bool breakEarly) {
    map.Clear();
    map.Add(start, nullptr);
    std::vector<INode*> neighbors;
    // The order list doubles as the queue: entries are taken in the order they were appended.
    for (size_t next = 0; next < map.order.size(); ++next) {
        INode* node = map.order[next];
        if (node == target && breakEarly) return true;
        // AppendNeighbors adds to the buffer, so the previous node's neighbours must go first.
        neighbors.clear();
        node->AppendNeighbors(neighbors);
        for (INode* neighbor : neighbors) map.Add(neighbor, node);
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
        // A search cut short leaves a partial map, so the next call starts over; one that ran out
        // of nodes is complete and is kept.
        _fullScanned = !stoppedAtTarget;
    }
    if (!_visited.Contains(target)) return {};
    std::vector<INode*> path;
    // The start has a null predecessor, which ends the walk: for target C it collects C, B, A,
    // then reverses them.
    for (INode* node = target; node != nullptr; node = _visited.Predecessor(node)) path.push_back(node);
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace Core::Pathfinding
