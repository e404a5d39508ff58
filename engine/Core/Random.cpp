/*
 * Generates pseudo-random numbers and maps them to floats, doubles and integers in a range.
 * Random's functions draw from one shared Prng, seeded from the steady clock on first use, so
 * sequences repeat only after InitState with a fixed seed.
 */
#include "engine/Core/Random.h"

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Prng::Seed(uint64_t seed) {
    // SplitMix advances the local seed on each call, giving four different words, so the state is
    // never all zero, from which Next could not escape.
    for (uint64_t& s : _s) s = SplitMix(seed);
}

uint64_t Prng::Next() {
    uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return result;
}

float Prng::NextFloatInclusive() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

double Prng::NextDouble() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

uint64_t Prng::NextBelow(uint64_t bound) {
    if (bound == 0) return 0;
    // Rejection keeps the result unbiased.
    uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    // For a bound of 10 the limit is 18446744073709551610, a multiple of 10; the six values from
    // there up are redrawn.
    uint64_t value;
    do {
        value = Next();
    } while (value >= limit);
    return value % bound;
}

Prng& Random::Source() {
    static Prng source(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return source;
}

float Random::Range(float a, float b) { return Within(a, b, Source().NextFloatInclusive()); }

float Random::Within(float a, float b, float t) {
    float value = a + (b - a) * t;
    return a <= b ? std::clamp(value, a, b) : std::clamp(value, b, a);
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Widened first because b - a can overflow int: the full int range spans 4294967295.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(Source().NextBelow(span)));
}

float Random::Value() { return Source().NextFloatInclusive(); }

void Random::InitState(uint64_t seed) { Source().Seed(seed); }
}  // namespace Engine
