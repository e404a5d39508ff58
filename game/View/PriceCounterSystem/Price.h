#pragma once

#include <cstdint>
#include <string>

#include "game/View/PriceCounterSystem/IntToPriceConvert.h"

namespace View::PriceCounterSystem {

// A whole amount that converts to and from int and reads as a price.
struct Price {
    int32_t _value = 0;

    Price() = default;
    Price(int value) : _value(value) {}
    operator int() const { return _value; }
    std::string ToString() const { return IntToPriceConvert::ToPrice(static_cast<int>(_value)); }

    template <class V>
    void Reflect(V& v) {
        v("_value", _value);
    }
};
}  // namespace View::PriceCounterSystem
