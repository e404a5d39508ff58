#pragma once

#include <cstdint>

namespace Engine {

// SplitMix64 (Steele, Lea, Flood 2014) with fixed float conversions. Fracture results are saved by fragment
// name, so this definition is frozen: the same seed must give the same sequence on every compiler and
// standard library, which the std:: distributions do not promise.
class FracturePrng {
public:
    explicit FracturePrng(uint64_t seed) : state_(seed) {}

    uint64_t NextU64() {
        state_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // [0, 1) from the top 24 bits: exact in a float.
    float NextFloat() { return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f); }
    // [0, 1) from the top 53 bits: exact in a double.
    double NextDouble() { return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0); }

private:
    uint64_t state_;
};

}  // namespace Engine
