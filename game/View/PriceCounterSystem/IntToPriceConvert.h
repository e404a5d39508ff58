#pragma once

#include <cstdint>
#include <string>

namespace View::PriceCounterSystem {

// The game's one format of prices and amounts: every group of three digits, counted from the units, is
// followed by one space ("1 234 "), a leading minus stays, and 0 is the single digit "0".
class IntToPriceConvert {
public:
    static std::string ToPrice(int value);
    // The value truncated toward zero (ToInt), then formatted.
    static std::string ToPrice(float value);

    // Truncation toward zero that holds for every float: values beyond the 32-bit range stop at its ends
    // and NaN gives 0, where a plain cast is undefined. Every view that shows money as a whole number
    // goes through it.
    static int32_t ToInt(float value);
};
}  // namespace View::PriceCounterSystem
