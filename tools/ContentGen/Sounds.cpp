/*
 * Builds short sound effects from filtered noise and decaying sine partials and writes them as WAV
 * clips under audio/sfx. A recipe makes a base layer, and MixInto adds further layers and
 * lengthens it where they run past its end; the finished buffer goes through the local write,
 * which fades its tail and passes it to Output. Random recipes draw from a generator seeded by a
 * fixed name for their group, and several clips share one generator in turn. Adding, dropping or
 * reordering draws, or changing the length of a noise burst, therefore alters the later clips of
 * that group.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "tools/ContentGen/Generators.h"
#include "tools/ContentGen/Synth.h"

namespace ContentGen {
namespace {

using K = Biquad::Kind;

// How a stone family sounds when struck: the band its grit rings in, its body and its crumble.
struct StoneVoice {
    const char* id;
    // band and q set the noise filter, in Hz and as its quality factor; body and ring are base
    // pitches in Hz, and a ring of 0 leaves that layer out. grit is a density that StoneHit turns
    // into a number of loose grains.
    float band, q, body, ring, grit;
};

// strength stretches the noise and body decays and adds grains over a wider span, while the layer
// gains stay fixed, so a stronger hit is longer and busier. One vary factor moves noise, body and
// ring together, which keeps the intervals between them from take to take.
Samples StoneHit(Random& rng, const StoneVoice& v, float strength) {
    const float vary = rng.Range(0.88f, 1.12f);
    Samples s = NoiseBurst(rng, 0.25f, 0.001f, 0.018f * strength, K::BandPass, v.band * vary, v.q);
    MixInto(s, Modal(0.25f, v.body * vary, {1.0f, 1.6f, 2.3f}, {1.0f, 0.5f, 0.3f}, 0.03f * strength), 0.0f, 0.6f);
    if (v.ring > 0.0f) MixInto(s, Modal(0.3f, v.ring * vary, {1.0f, 2.7f}, {1.0f, 0.4f}, 0.06f), 0.0f, 0.35f);
    // The cast rounds down: ash at strength 1.6 gives 1.2 * 6 * 1.6 = 11.52, so 11 grains, and
    // nodule at strength 1.0 gives 2.
    for (int i = 0; i < static_cast<int>(v.grit * 6.0f * strength); ++i)
        MixInto(s, NoiseBurst(rng, 0.03f, 0.0005f, 0.004f, K::BandPass, v.band * rng.Range(1.2f, 2.0f), 2.0f),
                rng.Range(0.01f, 0.09f * strength), rng.Range(0.15f, 0.4f));
    return s;
}

Samples StoneDie(Random& rng, const StoneVoice& v) {
    Samples s = StoneHit(rng, v, 1.6f);
    MixInto(s, NoiseBurst(rng, 0.35f, 0.005f, 0.06f, K::LowPass, 500.0f, 0.7f), 0.0f, 0.7f);
    // Multiplying two Unit draws crowds the crumbs towards the break: two draws of 0.5 start one
    // at 0.02 + 0.3 * 0.25 = 0.095 s, where a single draw would give 0.17 s.
    for (int i = 0; i < 14; ++i)
        MixInto(s, NoiseBurst(rng, 0.04f, 0.0005f, 0.006f, K::BandPass, v.band * rng.Range(0.6f, 1.8f), 2.5f),
                0.02f + 0.3f * rng.Unit() * rng.Unit(), rng.Range(0.1f, 0.45f));
    return s;
}

// A name that matches none of the branches falls through to the last recipe, which is how "pick"
// gets its sound.
Samples ToolHit(Random& rng, const std::string& tool) {
    const float vary = rng.Range(0.92f, 1.08f);
    if (tool == "brush") {
        // The 0.04 s attack makes this a swish; the struck tools bring their noise in within
        // 0.0005 s.
        Samples s = NoiseBurst(rng, 0.22f, 0.04f, 0.06f, K::BandPass, 3500.0f * vary, 0.8f);
        MixInto(s, NoiseBurst(rng, 0.12f, 0.02f, 0.03f, K::HighPass, 6000.0f, 0.7f), 0.05f, 0.5f);
        return s;
    }
    if (tool == "chisel") {
        Samples s = Modal(0.25f, 2900.0f * vary, {1.0f, 1.62f, 2.41f}, {1.0f, 0.6f, 0.3f}, 0.05f);
        MixInto(s, NoiseBurst(rng, 0.05f, 0.0005f, 0.008f, K::HighPass, 2500.0f, 0.7f), 0.0f, 0.8f);
        return s;
    }
    if (tool == "hammer") {
        Samples s = Modal(0.35f, 120.0f * vary, {1.0f, 2.1f}, {1.0f, 0.4f}, 0.06f);
        MixInto(s, Modal(0.35f, 1500.0f * vary, {1.0f, 2.3f, 3.9f}, {0.7f, 0.4f, 0.2f}, 0.07f), 0.0f, 0.4f);
        MixInto(s, NoiseBurst(rng, 0.08f, 0.0005f, 0.015f, K::BandPass, 1800.0f, 1.0f), 0.0f, 0.8f);
        return s;
    }
    Samples s = Modal(0.4f, 2100.0f * vary, {1.0f, 2.76f, 5.1f}, {1.0f, 0.5f, 0.25f}, 0.09f); // pick
    MixInto(s, NoiseBurst(rng, 0.1f, 0.0005f, 0.012f, K::BandPass, 2600.0f, 1.2f), 0.0f, 1.0f);
    MixInto(s, Modal(0.2f, 160.0f, {1.0f}, {1.0f}, 0.04f), 0.0f, 0.5f);
    return s;
}

Samples Notes(const std::vector<std::pair<float, float>>& timesAndFreqs, float decay, float length) {
    Samples s = Silence(length);
    // A bell rings from its start to the end of the clip, so notes overlap and add up. The 0.1 s
    // floor gives a late note some length: one at 0.85 s in a 0.9 s clip grows the clip to 0.95 s.
    for (const auto& [at, f] : timesAndFreqs) MixInto(s, Bell(std::max(0.1f, length - at), f, decay), at);
    return s;
}

Samples Click(Random& rng) {
    Samples s = NoiseBurst(rng, 0.06f, 0.0003f, 0.003f, K::BandPass, 3000.0f, 1.5f);
    MixInto(s, Modal(0.06f, 1800.0f, {1.0f}, {1.0f}, 0.008f), 0.0f, 0.6f);
    return s;
}

void Fade(Samples& s) {
    // A short fade at the end so no clip ends on a click.
    const size_t n = std::min<size_t>(s.size(), 220);
    // Runs backwards from the last sample, which is multiplied by 0; with 220 samples the ramp
    // lasts about 10 ms at kSfxRate. An empty clip gives n = 0, so the loop neither indexes nor
    // divides.
    for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

} // namespace

void GenerateSounds(Output& out) {
    if (!out.Wants("audio")) return;
    auto write = [&](const std::string& name, Samples s) {
        // s is the lambda's own copy, so fading it leaves the caller's buffer as it was.
        Fade(s);
        out.Wav("audio/sfx/" + name + ".wav", s, kSfxRate, "sfx");
    };
    for (const char* tool : {"brush", "chisel", "hammer", "pick"}) {
        // One generator feeds the three takes of a tool, so they differ by their place in its
        // sequence.
        Random rng(SeedOf(tool, 1));
        for (int i = 1; i <= 3; ++i) write(std::string("tool_") + tool + "_hit_" + std::to_string(i), ToolHit(rng, tool));
    }
    {
        Random rng(SeedOf("tool_broken"));
        Samples s = NoiseBurst(rng, 0.6f, 0.0005f, 0.02f, K::HighPass, 1500.0f, 0.7f);
        MixInto(s, Modal(0.5f, 900.0f, {1.0f, 2.4f}, {1.0f, 0.5f}, 0.05f), 0.0f, 0.6f);
        // Four fragments land at 0.12, 0.21, 0.30 and 0.39 s with gains 0.5, 0.25, 0.17 and 0.125,
        // so the pieces seem to bounce away.
        for (int i = 0; i < 4; ++i) MixInto(s, Modal(0.2f, rng.Range(1800.0f, 3200.0f), {1.0f, 2.7f}, {1.0f, 0.4f}, 0.03f), 0.12f + 0.09f * static_cast<float>(i), 0.5f / static_cast<float>(i + 1));
        write("tool_broken", s);
        Samples tough = Modal(0.35f, 180.0f, {1.0f, 1.5f}, {1.0f, 0.6f}, 0.05f);
        MixInto(tough, NoiseBurst(rng, 0.1f, 0.0005f, 0.01f, K::LowPass, 900.0f, 0.8f), 0.0f, 0.8f);
        write("tool_tough", tough);
    }
    const StoneVoice voices[4] = {
        {"sedimentary", 1600.0f, 1.2f, 220.0f, 0.0f, 1.0f},
        {"nodule", 3000.0f, 1.6f, 340.0f, 2300.0f, 0.4f},
        {"frozen", 5200.0f, 1.4f, 300.0f, 3900.0f, 0.7f},
        {"ash", 800.0f, 0.9f, 160.0f, 0.0f, 1.2f},
    };
    for (const StoneVoice& v : voices) {
        Random rng(SeedOf(v.id, 2));
        const std::string base = std::string("stone_") + v.id;
        write(base + "_first", StoneHit(rng, v, 1.4f));
        for (int i = 1; i <= 3; ++i) write(base + "_hit_" + std::to_string(i), StoneHit(rng, v, 1.0f));
        write(base + "_die", StoneDie(rng, v));
    }
    for (int bone = 0; bone < 2; ++bone) {
        // The shell and bone passes have separate seeds, so retuning one material leaves the clips
        // of the other alone.
        Random rng(SeedOf(bone ? "bone" : "shell", 3));
        const std::string kind = bone ? "bone" : "shell";
        for (int i = 1; i <= 2; ++i) {
            Samples s = bone ? Modal(0.3f, rng.Range(520.0f, 640.0f), {1.0f, 2.2f, 3.6f}, {1.0f, 0.5f, 0.2f}, 0.04f)
                             : Modal(0.3f, rng.Range(2400.0f, 2900.0f), {1.0f, 1.9f, 3.1f}, {1.0f, 0.5f, 0.3f}, 0.05f);
            MixInto(s, NoiseBurst(rng, 0.05f, 0.0005f, 0.006f, K::BandPass, bone ? 1200.0f : 4000.0f, 1.2f), 0.0f, 0.7f);
            write("fossil_hit_" + kind + "_" + std::to_string(i), s);
        }
        Samples br = NoiseBurst(rng, 0.7f, 0.0005f, 0.04f, K::BandPass, bone ? 1400.0f : 3000.0f, 0.9f);
        for (int i = 0; i < 10; ++i)
            MixInto(br, Modal(0.15f, rng.Range(bone ? 500.0f : 2000.0f, bone ? 1100.0f : 4200.0f), {1.0f, 2.3f}, {1.0f, 0.4f}, 0.02f),
                    0.03f + 0.35f * rng.Unit() * rng.Unit(), rng.Range(0.2f, 0.5f));
        write("fossil_break_" + kind, br);
    }
    // Shared from here to the end by coins_fly, ui_click, ui_reward and unlock, in that order; the
    // clips between them draw nothing from it.
    Random rng(SeedOf("ui", 4));
    write("booster_pick", Notes({{0.0f, 784.0f}, {0.07f, 988.0f}, {0.14f, 1175.0f}, {0.21f, 1568.0f}}, 0.25f, 0.9f));
    write("booster_end", Notes({{0.0f, 988.0f}, {0.15f, 659.0f}}, 0.2f, 0.7f));
    write("coin_pickup", Notes({{0.0f, 1976.0f}, {0.06f, 2637.0f}}, 0.12f, 0.5f));
    {
        std::vector<std::pair<float, float>> tings;
        for (int i = 0; i < 7; ++i) tings.emplace_back(0.07f * static_cast<float>(i), rng.Range(2200.0f, 3000.0f));
        write("coins_fly", Notes(tings, 0.08f, 0.9f));
    }
    {
        Samples s = Modal(0.45f, 150.0f, {1.0f, 3.0f, 5.0f}, {1.0f, 0.3f, 0.15f}, 0.08f);
        // The second, lower thud starts at 0.15 s and lasts 0.3 s, so it ends with the first one.
        MixInto(s, Modal(0.3f, 130.0f, {1.0f, 3.0f, 5.0f}, {1.0f, 0.3f, 0.15f}, 0.08f), 0.15f);
        write("backpack_full", s);
    }
    write("ui_click", Click(rng));
    write("ui_upgrade", Notes({{0.0f, 523.0f}, {0.08f, 659.0f}, {0.16f, 784.0f}, {0.24f, 1047.0f}}, 0.3f, 1.0f));
    {
        Samples s = Notes({{0.0f, 523.0f}, {0.1f, 659.0f}, {0.2f, 784.0f}, {0.3f, 1047.0f}, {0.3f, 1319.0f}}, 0.4f, 1.4f);
        // The shimmer enters with the final two-note chord at 0.3 s and swells for 0.2 s.
        MixInto(s, NoiseBurst(rng, 0.8f, 0.2f, 0.2f, K::HighPass, 7000.0f, 0.7f), 0.3f, 0.15f);
        write("ui_reward", s);
    }
    {
        Samples s = Modal(0.6f, 440.0f, {1.0f, 4.0f, 9.2f}, {1.0f, 0.25f, 0.08f}, 0.15f);
        MixInto(s, Modal(0.6f, 659.0f, {1.0f, 4.0f, 9.2f}, {1.0f, 0.25f, 0.08f}, 0.15f), 0.12f);
        write("museum_add", s);
    }
    {
        Samples s = Click(rng);
        // The click lasts 0.06 s, so the chime begins as it ends and MixInto grows the clip to
        // about 0.86 s.
        MixInto(s, Notes({{0.0f, 880.0f}, {0.1f, 1319.0f}}, 0.3f, 0.8f), 0.06f);
        write("unlock", s);
    }
}

} // namespace ContentGen
