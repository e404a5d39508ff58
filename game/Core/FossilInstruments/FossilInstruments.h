/*
 * Lets callers loop over a list of instrument references as plain objects, without checking each
 * for null. The iterator does the filtering: it moves past empty references when it is created and
 * after every step, so dereferencing it before the end gives a live instrument.
 */
#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Data/Reflector.h"
#include "game/Core/FossilInstruments/FossilInstrument.h"

namespace Core::FossilInstruments {

// The instrument set of a box, in list order. Instruments whose asset is gone are skipped.
class FossilInstruments {
public:
    class Iterator {
    public:
        // Skipping here too keeps begin() off an empty first entry.
        Iterator(const std::vector<Engine::Ref<FossilInstrument>>* list, size_t index) : _list(list), _index(index) {
            Skip();
        }
        FossilInstrument& operator*() const { return *(*_list)[_index]; }
        FossilInstrument* operator->() const { return (*_list)[_index].Get(); }
        Iterator& operator++() {
            ++_index;
            Skip();
            return *this;
        }
        // Only positions are compared, so both iterators must come from the same set.
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        // Stops at the list size, which is where end() stands. For a live, a gone and a live
        // entry, the index goes 0, 2, 3.
        void Skip() {
            while (_index < _list->size() && !(*_list)[_index]) ++_index;
        }
        const std::vector<Engine::Ref<FossilInstrument>>* _list;
        size_t _index;
    };

    FossilInstruments() = default;
    explicit FossilInstruments(std::vector<Engine::Ref<FossilInstrument>> instruments)
        : _fossilInstruments(std::move(instruments)) {}

    Iterator begin() const { return Iterator(&_fossilInstruments, 0); }
    Iterator end() const { return Iterator(&_fossilInstruments, _fossilInstruments.size()); }

    template <class V>
    void Reflect(V& v) {
        v("_fossilInstruments", _fossilInstruments);
    }

private:
    std::vector<Engine::Ref<FossilInstrument>> _fossilInstruments;
};
}  // namespace Core::FossilInstruments
