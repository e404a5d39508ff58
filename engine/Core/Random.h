#pragma once

#include <cstdint>

namespace Engine {

// A fixed pseudo-random generator (xoshiro256**): the same seed gives the same sequence with every
// compiler and library, unlike the std:: distributions.
class Prng {
public:
    explicit Prng(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    // Uniform in [0, 1], both ends included.
    float NextFloatInclusive();
    // Uniform in [0, 1).
    double NextDouble();
    // Uniform integer in [0, bound); 0 for a bound of 0.
    uint64_t NextBelow(uint64_t bound);

private:
    uint64_t _s[4];
};

// The game's global random source.
class Random {
public:
    // Uniform float in [a, b], both ends included.
    static float Range(float a, float b);
    // The point at share t in [0, 1] of the way from a to b, kept inside the closed range between them
    // (a + (b - a) * t alone can round past b).
    static float Within(float a, float b, float t);
    // Uniform integer in [a, b); equal bounds give a.
    static int Range(int a, int b);
    // Uniform in [0, 1], both ends included.
    static float Value();
    static void InitState(uint64_t seed);
    static Prng& Source();
};
}  // namespace Engine
