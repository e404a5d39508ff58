#pragma once

#include <cstdint>

namespace ContentGen {

// SplitMix64: tiny, fast and identical on every platform, so generated art never drifts between runs.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    int Int(int lo, int hiInclusive) {
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hiInclusive - lo + 1));
    }
    // Sum of three uniforms: a cheap bell shape in [-1, 1].
    float Bell() { return (Unit() + Unit() + Unit()) * (2.0f / 3.0f) - 1.0f; }

private:
    std::uint64_t state_;
};

// Stable seed from a name, so adding an asset never reshuffles the others.
inline std::uint64_t SeedOf(const char* name, std::uint64_t salt = 0) {
    std::uint64_t h = 1469598103934665603ull ^ salt;
    for (const char* c = name; *c != '\0'; ++c) {
        h ^= static_cast<unsigned char>(*c);
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace ContentGen
