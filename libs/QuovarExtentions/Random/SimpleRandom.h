#pragma once

#include <vector>

#include "libs/QuovarExtentions/Random/RandomTools.h"

namespace QuovarExtentions::Random {

// A uniform picker over a list set in the editor. Copies own their own list.
template <class T>
class SimpleRandom {
public:
    SimpleRandom() = default;
    explicit SimpleRandom(std::vector<T> values) : _values(std::move(values)) {}

    // A copy of the values.
    std::vector<T> Values() const { return _values; }
    // A uniform pick; an empty list logs an error and gives a default T.
    T RandomValue() const { return RandomTools::RandomElement(_values); }
    explicit operator T() const { return RandomValue(); }

    template <class V>
    void Reflect(V& v) {
        v("_values", _values);
    }

private:
    std::vector<T> _values;
};
}  // namespace QuovarExtentions::Random
