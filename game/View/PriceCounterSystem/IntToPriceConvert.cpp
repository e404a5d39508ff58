#include "game/View/PriceCounterSystem/IntToPriceConvert.h"

#include <cmath>
#include <limits>

namespace View::PriceCounterSystem {

std::string IntToPriceConvert::ToPrice(int value) {
    if (value == 0) return "0";
    // Widened first, so the smallest int keeps its digits when the sign goes.
    int64_t wide = value;
    bool negative = wide < 0;
    std::string digits = std::to_string(negative ? -wide : wide);
    std::string built;
    built.reserve(digits.size() + digits.size() / 3 + 2);
    for (size_t i = 0; i < digits.size(); ++i) {
        built += digits[i];
        size_t fromUnits = digits.size() - 1 - i;
        if (fromUnits % 3 == 0) built += ' ';
    }
    return negative ? "-" + built : built;
}

std::string IntToPriceConvert::ToPrice(float value) {
    return ToPrice(static_cast<int>(ToInt(value)));
}

int32_t IntToPriceConvert::ToInt(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is exact as a float; everything at or above it (and at or below -2^31) saturates.
    constexpr float kLimit = 2147483648.0f;
    if (value >= kLimit) return std::numeric_limits<int32_t>::max();
    if (value <= -kLimit) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
}  // namespace View::PriceCounterSystem
