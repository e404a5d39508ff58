/*
 * Generates and combines mono sample buffers for sound effects. NoiseBurst runs random samples
 * through a fresh Biquad and shapes the result, Modal sums decaying sines, Bell is Modal with
 * fixed partials, and Sweep glides one sine. Each starts from a Silence buffer, and MixInto layers
 * the results. The generators work at kSfxRate, so a different rate passed to Silence or MixInto
 * would not match their output.
 */
#include "tools/ContentGen/Synth.h"

#include <algorithm>
#include <cmath>

namespace ContentGen {

constexpr float kTau = 6.2831853f;

Biquad::Biquad(Kind kind, float freq, float q, int rate) {
    // The cap keeps the filter below half the sample rate, where sin(w) and so alpha would reach
    // 0. At 22050 Hz it is 9922.5 Hz, which a 10400 Hz request is lowered to. q must not be 0.
    const float w = kTau * std::min(freq, 0.45f * static_cast<float>(rate)) / static_cast<float>(rate);
    const float cw = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    float b0, b1, b2;
    if (kind == Kind::LowPass) {
        b0 = (1 - cw) / 2;
        b1 = 1 - cw;
        b2 = (1 - cw) / 2;
    } else if (kind == Kind::HighPass) {
        b0 = (1 + cw) / 2;
        b1 = -(1 + cw);
        b2 = (1 + cw) / 2;
    } else {
        b0 = alpha;
        b1 = 0;
        b2 = -alpha;
    }
    const float a0 = 1 + alpha;
    // Dividing by a0 once here lets Step do without a division per sample.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * cw / a0;
    a2_ = (1 - alpha) / a0;
}

float Biquad::Step(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value has to be moved before the newer one overwrites it. This history carries
    // over between calls, so a separate sound needs its own Biquad.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

// The length is cut to whole samples: 0.25 s at 22050 Hz gives 5512. seconds must not be negative.
Samples Silence(float seconds, int rate) { return Samples(static_cast<size_t>(seconds * static_cast<float>(rate)), 0.0f); }

// A negative start counts as 0. src must be a different buffer from dst, because growing dst would
// otherwise also move the end of the loop.
void MixInto(Samples& dst, const Samples& src, float at, float gain, int rate) {
    const auto start = static_cast<size_t>(std::max(0.0f, at) * static_cast<float>(rate));
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

Samples NoiseBurst(Random& rng, float seconds, float attack, float decay, Biquad::Kind kind, float freq, float q) {
    Samples out = Silence(seconds);
    Biquad f(kind, freq, q);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSfxRate;
        // Attack and decay overlap, so a slow attack peaks below 1: 0.04 s against a decay of 0.06
        // s reaches about 0.51. An attack of 0 skips the division, but decay must be above 0.
        const float env = (t < attack ? t / attack : 1.0f) * std::exp(-t / decay);
        out[i] = f.Step(rng.Range(-1.0f, 1.0f)) * env;
    }
    return out;
}

Samples Modal(float seconds, float freq, const std::vector<float>& ratios, const std::vector<float>& gains, float decay) {
    Samples out = Silence(seconds);
    for (size_t k = 0; k < ratios.size(); ++k) {
        const float f = freq * ratios[k], g = k < gains.size() ? gains[k] : 0.3f;
        // A partial at 4 times the base pitch dies away in half the time. Ratios must be above 0.
        const float d = decay / std::sqrt(ratios[k]);
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = static_cast<float>(i) / kSfxRate;
            out[i] += g * std::sin(kTau * f * t) * std::exp(-t / d) * std::min(1.0f, t * 2000.0f);
        }
    }
    return out;
}

Samples Bell(float seconds, float freq, float decay) {
    return Modal(seconds, freq, {1.0f, 2.76f, 5.4f, 8.93f}, {1.0f, 0.45f, 0.25f, 0.12f}, decay);
}

Samples Sweep(float seconds, float from, float to, float decay) {
    Samples out = Silence(seconds);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSfxRate;
        const float f = from + (to - from) * (t / seconds);
        // Phase is accumulated because the pitch changes; sin(kTau * f * t) with this moving f
        // would sweep twice as far.
        phase += kTau * f / kSfxRate;
        out[i] = std::sin(phase) * std::exp(-t / decay) * std::min(1.0f, t * 200.0f);
    }
    return out;
}

} // namespace ContentGen
