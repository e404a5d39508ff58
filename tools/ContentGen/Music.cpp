#include <cmath>
#include <vector>

#include "tools/ContentGen/Generators.h"
#include "tools/ContentGen/Synth.h"

namespace ContentGen {
namespace {

constexpr float kTau = 6.2831853f;
constexpr int kRate = 22050;

float Midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// Adds a soft voice into a looping buffer: anything past the end wraps to the start, so the loop is seamless.
void AddWrapped(std::vector<float>& buf, size_t start, const std::vector<float>& voice) {
    for (size_t i = 0; i < voice.size(); ++i) buf[(start + i) % buf.size()] += voice[i];
}

} // namespace

void GenerateMusic(Output& out) {
    if (!out.Wants("audio")) return;
    // 80 bpm in 3/4: a bar is 2.25 s; 40 bars make the 90 s loop, a chord every two bars.
    const float beat = 0.75f, bar = 3.0f * beat;
    const int bars = 40;
    std::vector<float> buf(static_cast<size_t>(static_cast<float>(bars) * bar * kRate), 0.0f);
    const int chords[4][4] = {{48, 55, 64, 71}, {45, 52, 60, 67}, {41, 48, 57, 64}, {43, 50, 59, 62}}; // Cmaj7 Am7 Fmaj7 G6
    Random rng(SeedOf("music_main"));
    for (int slot = 0; slot < bars / 2; ++slot) {
        const int* chord = chords[slot % 4];
        const float t0 = static_cast<float>(slot) * 2.0f * bar;
        const float len = 2.0f * bar + 2.0f; // overlaps the next chord by its release
        // Pad: two slightly detuned sines per note, slow swell and release.
        std::vector<float> pad(static_cast<size_t>(len * kRate), 0.0f);
        for (int n = 1; n < 4; ++n)
            for (float detune : {-0.6f, 0.6f}) {
                const float f = Midi(chord[n] + 12) + detune;
                for (size_t i = 0; i < pad.size(); ++i) {
                    const float t = static_cast<float>(i) / kRate;
                    const float env = std::min(1.0f, t / 1.5f) * std::min(1.0f, std::max(0.0f, (len - t) / 2.0f));
                    pad[i] += 0.05f * env * (std::sin(kTau * f * t) + 0.2f * std::sin(kTau * 2.0f * f * t));
                }
            }
        AddWrapped(buf, static_cast<size_t>(t0 * kRate), pad);
        // Bass on the downbeat of each bar.
        for (int b = 0; b < 2; ++b) {
            std::vector<float> bass = Modal(2.0f, Midi(chord[0] - 12), {1.0f, 2.0f}, {1.0f, 0.2f}, 0.9f);
            for (float& v : bass) v *= 0.35f;
            AddWrapped(buf, static_cast<size_t>((t0 + static_cast<float>(b) * bar) * kRate), bass);
        }
        // A gentle marimba line on the eighths, mostly chord tones, sometimes resting.
        for (int e = 0; e < 12; ++e) {
            if (rng.Unit() < 0.3f) continue;
            const int note = chord[1 + rng.Int(0, 2)] + 12 * rng.Int(1, 2);
            std::vector<float> pluck = Modal(1.0f, Midi(note), {1.0f, 3.93f, 9.5f}, {1.0f, 0.18f, 0.05f}, 0.35f);
            const float gain = (e % 6 == 0 ? 0.16f : 0.1f) * rng.Range(0.8f, 1.0f);
            for (float& v : pluck) v *= gain;
            AddWrapped(buf, static_cast<size_t>((t0 + static_cast<float>(e) * beat * 0.5f) * kRate), pluck);
        }
    }
    out.Wav("audio/music/music_main.wav", buf, kRate, "music");
}

} // namespace ContentGen
