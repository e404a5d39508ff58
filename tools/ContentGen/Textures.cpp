/*
 * Paints an outer and an inner 256 by 256 tiling texture for each stone kind and writes them as
 * PNGs. GenerateTextures derives a seed from the kind and side, then asks Texel for every pixel.
 * Texel starts from a noise blend of the kind's colours and lays marks chosen by the kind's id
 * over it, so later steps tint what earlier ones left.
 */
#include <cmath>
#include <string>

#include "tools/ContentGen/Generators.h"
#include "tools/ContentGen/Noise.h"
#include "tools/ContentGen/Random.h"

namespace ContentGen {
namespace {

constexpr float kTau = 6.2831853f;

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// One texel of a kind's surface; u, v in [0, 1) and every term tiles.
Color Texel(const StoneKind& k, float u, float v, bool inner, std::uint32_t seed) {
    const std::string id = k.id;
    // Noise terms take different offsets from seed so that their patterns do not line up; a new
    // term needs an unused offset.
    const float base = 0.5f + 0.5f * TileFbm2(u, v, 4, seed, 5);
    const float fine = TileFbm2(u, v, 32, seed + 1, 2);
    Color c = Mix(k.dark, k.light, base);
    // The inner side drops the dark-to-light blend and keeps base only as a slight shift towards
    // the inner colour.
    if (inner) c = Mix(Mix(k.inner, k.dark, 0.25f), k.inner, 0.6f + 0.4f * base);
    c = Shade(c, 1.0f + 0.08f * fine);
    float f2 = 0.0f;
    const float f1 = TileCells2(u, v, 8, seed + 2, &f2);
    if (id == "sandstone" || id == "limestone" || id == "tutorialstone" || id == "clay") {
        // Six whole cycles over v make the bands meet at the top and bottom edges; a fractional
        // count would show a seam. The tiling noise bends them without breaking that.
        const float bands = std::sin(kTau * (v * 6.0f + 0.35f * TileFbm2(u, v, 2, seed + 3, 2)));
        c = Shade(c, 1.0f + (id == "sandstone" ? 0.12f : 0.05f) * bands);
    }
    if (id == "limestone" || id == "tutorialstone") { // shell grit
        const float g = TileCells2(u, v, 24, seed + 4);
        if (g < 0.12f) c = Shade(c, 1.15f);
    }
    if (id == "clay" && !inner && f2 - f1 < 0.04f) c = Shade(c, 0.75f); // drying cracks
    // The blend weight falls as f1 grows: 0.6 at f1 = 0.1, 0.24 at 0.25 and nothing from 0.35 up.
    if (id == "flintnodule") c = Mix(c, Shade(k.light, 1.1f), Clamp01((0.35f - f1) * 4.0f) * 0.6f);
    if (id == "concretion" || id == "sideritenodule") {
        const float rust = 0.5f + 0.5f * TileFbm2(u, v, 8, seed + 5, 3);
        c = Mix(c, Hex(0xC06A2A), Clamp01((rust - 0.55f) * 3.0f) * 0.5f);
        // Dark lines appear where the sine is within 1/8 of zero. Five whole cycles over u keep
        // the edges joined.
        if (inner) c = Mix(c, k.dark, Clamp01(1.0f - std::fabs(std::sin(kTau * 5.0f * (u + 0.3f * base))) * 8.0f) * 0.4f);
    }
    if (id == "permafrost" && f2 - f1 < 0.06f) c = Mix(c, Hex(0xDDEFFA), 0.8f); // ice veins
    if (id == "boulder") {
        const float s = TileCells2(u, v, 40, seed + 6);
        // The noise period of 40 has to equal the coordinate scale of 40, or the speckles would
        // not tile.
        const float pick = 0.5f + 0.5f * TileNoise2(u * 40.0f, v * 40.0f, 40, seed + 7);
        if (s < 0.3f) c = pick > 0.55f ? Shade(c, 0.45f) : (pick < 0.3f ? Mix(c, Hex(0xE8C8B8), 0.6f) : c);
    }
    if (id == "tuff" || id == "basaltbomb") { // vesicles
        const float hole = TileCells2(u, v, id == "tuff" ? 20 : 14, seed + 8);
        // The centre of a hole is darkest, at 0.55, rising to 0.77 at its rim.
        if (hole < 0.22f) c = Shade(c, 0.55f + hole);
        if (id == "basaltbomb" && fine > 0.55f) c = Shade(c, 1.35f); // glassy glints
    }
    // Set last, so the texel is opaque whatever the blends did to alpha.
    c.a = 1.0f;
    return c;
}

} // namespace

void GenerateTextures(Output& out) {
    if (!out.Wants("textures")) return;
    const int size = 256;
    for (const StoneKind& k : StoneKinds())
        for (int inner = 0; inner < 2; ++inner) {
            const auto seed = static_cast<std::uint32_t>(SeedOf(k.id, static_cast<std::uint64_t>(inner)));
            Image img(size, size);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    img.At(x, y) = Texel(k, static_cast<float>(x) / size, static_cast<float>(y) / size, inner == 1, seed);
            out.Png("textures/stone_" + std::string(k.id) + (inner ? "_inner" : "_outer") + ".png", img, "texture");
        }
}

} // namespace ContentGen
