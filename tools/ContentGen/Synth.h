#pragma once

#include <vector>

#include "tools/ContentGen/Random.h"

namespace ContentGen {

constexpr int kSfxRate = 22050;
using Samples = std::vector<float>;

// RBJ biquad, direct form I.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, float freq, float q, int rate = kSfxRate);
    float Step(float x);

private:
    float b0_, b1_, b2_, a1_, a2_;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Samples Silence(float seconds, int rate = kSfxRate);
// Adds `src` into `dst` at `at` seconds, scaled by `gain`, growing `dst` if needed.
void MixInto(Samples& dst, const Samples& src, float at, float gain = 1.0f, int rate = kSfxRate);

// Filtered noise burst: attack then exponential decay with time constant `decay`.
Samples NoiseBurst(Random& rng, float seconds, float attack, float decay, Biquad::Kind kind, float freq, float q);
// Struck object: partials (frequency ratios of `freq`), each decaying faster the higher it is.
Samples Modal(float seconds, float freq, const std::vector<float>& ratios, const std::vector<float>& gains, float decay);
// A bell-like tone (inharmonic partials), used for coins and chimes.
Samples Bell(float seconds, float freq, float decay);
// Pitch sweep of a soft sine, for whooshes and swishes.
Samples Sweep(float seconds, float from, float to, float decay);

} // namespace ContentGen
