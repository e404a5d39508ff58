#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Core/Log.h"
#include "libs/QuovarExtentions/Random/RandomTools.h"

namespace QuovarExtentions::Random {

// A weighted picker whose weights move after every pick. The entries (and so the weights) may be shared
// with the pickers copied from this one; each picker keeps its own draw pool.
template <class T>
class Random {
public:
    struct ObjectInfo {
        T Object{};
        // How often the entry stands in the pool; 0 or less keeps it out.
        int Weight = 1;
        int WeightOffcetWhenDropped = 0;
        int WeightOffcetWhenDroppedOther = 0;
        // Shown in the editor only.
        float Chance = 0;

        template <class V>
        void Reflect(V& v) {
            v("Object", Object);
            v("Weight", Weight);
            v("WeightOffcetWhenDropped", WeightOffcetWhenDropped);
            v("WeightOffcetWhenDroppedOther", WeightOffcetWhenDroppedOther);
            v("Chance", Chance);
        }
    };

    Random() = default;
    // Shares the source's entries and builds a pool of its own at once.
    Random(const Random& source) : _gameObjects(source._gameObjects) { RegenerateList(); }
    Random& operator=(const Random& source) {
        if (this != &source) {
            _gameObjects = source._gameObjects;
            RegenerateList();
        }
        return *this;
    }
    // The entry list itself, shared with the copies.
    std::vector<ObjectInfo>& Values() { return *_gameObjects; }
    const std::vector<ObjectInfo>& Values() const { return *_gameObjects; }

    // One weighted pick; then the weights shift and the pool is rebuilt. With no positive weight left the
    // pick fails: an error is logged, no weight moves and a default T is returned.
    T GetRandomObject() {
        CheckList();
        // A sharer may have resized the list since this pool was built; its places could name entries
        // that are gone.
        if (_poolEntryCount != _gameObjects->size()) RegenerateList();
        if (PoolSize() == 0) {
            Engine::Log::Error("Random: no entry with a positive weight to pick from");
            return T{};
        }
        const size_t picked = EntryAt(RandomTools::DrawBelow(PoolSize()));
        std::vector<ObjectInfo>& entries = *_gameObjects;
        T result = entries[picked].Object;
        for (size_t i = 0; i < entries.size(); ++i) {
            ObjectInfo& entry = entries[i];
            Shift(entry.Weight, i == picked ? entry.WeightOffcetWhenDropped : entry.WeightOffcetWhenDroppedOther);
        }
        RegenerateList();
        return result;
    }
    explicit operator T() { return GetRandomObject(); }

    void CheckList() {
        if (!_hasPool) RegenerateList();
    }

    // The pool stands for each positive-weight entry repeated Weight times in list order; it is kept as
    // running totals, so a pick costs O(entries) however large the weights have grown.
    void RegenerateList() {
        _pool.clear();
        int64_t total = 0;
        const std::vector<ObjectInfo>& entries = *_gameObjects;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].Weight <= 0) continue;
            total += entries[i].Weight;
            _pool.push_back({i, total});
        }
        _poolEntryCount = entries.size();
        _hasPool = true;
    }

    float GetWeightSum() const {
        float sum = 0;
        for (const ObjectInfo& entry : *_gameObjects) sum += static_cast<float>(entry.Weight);
        return sum;
    }

    bool HasPool() const { return _hasPool; }
    // The number of places in the pool: the sum of the positive weights when it was built.
    int64_t PoolSize() const { return _pool.empty() ? 0 : _pool.back().end; }
    // The entry at a place of the pool, as the pool was built; null outside it.
    const ObjectInfo* PoolEntry(int64_t place) const {
        if (place < 0 || place >= PoolSize()) return nullptr;
        size_t entry = EntryAt(place);
        return entry < _gameObjects->size() ? &(*_gameObjects)[entry] : nullptr;
    }

    template <class V>
    void Reflect(V& v) {
        v("_gameObjects", *_gameObjects);
    }

private:
    struct Span {
        size_t entry;
        int64_t end;  // one past the entry's last place
    };

    size_t EntryAt(int64_t place) const {
        auto it = std::upper_bound(_pool.begin(), _pool.end(), place,
                                   [](int64_t p, const Span& span) { return p < span.end; });
        return it->entry;
    }

    // Saturates instead of overflowing; weights that grow for a whole lifetime of play stay defined.
    static void Shift(int& weight, int offset) {
        int64_t shifted = static_cast<int64_t>(weight) + offset;
        weight = static_cast<int>(std::clamp<int64_t>(shifted, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    }

    std::shared_ptr<std::vector<ObjectInfo>> _gameObjects = std::make_shared<std::vector<ObjectInfo>>();
    std::vector<Span> _pool;
    size_t _poolEntryCount = 0;
    bool _hasPool = false;
};
}  // namespace QuovarExtentions::Random
