/*
 * Paints the 2D scenery: portraits, location cards, backgrounds, loading pictures, dig layers, ads
 * and small effects. GenerateScenes is the entry point; it creates each image, lets the helpers
 * paint on it and hands the result to Output::Png. Helpers paint from back to front in pixel
 * coordinates with y pointing down, so the order of the calls decides what covers what. Random
 * shapes come from fixed seeds, mostly derived from the site id, so a rerun repeats them.
 */
#include <cmath>
#include <string>

#include "tools/ContentGen/Draw.h"
#include "tools/ContentGen/Generators.h"
#include "tools/ContentGen/Noise.h"
#include "tools/ContentGen/Random.h"

namespace ContentGen {
namespace {

using glm::vec2;
using namespace Shapes;
constexpr float kTau = 6.2831853f;

// A skyline that repeats every `w` pixels: sums of whole sine periods, so layers can scroll and tile.
Shape Ridge(int w, float base, float amp, int waves, std::uint32_t seed, float bottom) {
    // The phase is drawn before the amplitude for each wave; changing the order or number of draws
    // alters every skyline made from the same seed.
    Random rng(seed);
    float ph[3], am[3];
    for (int i = 0; i < 3; ++i) {
        ph[i] = rng.Range(0, kTau);
        am[i] = rng.Range(0.4f, 1.0f) / static_cast<float>(i + 1);
    }
    const float fw = static_cast<float>(w);
    // Captures by value, because the shape is evaluated after this function has returned. With
    // waves at 2, the three sines make 2, 4 and 6 whole turns across w, so the left and right
    // edges meet. Together they can rise at most 1 + 1/2 + 1/3, about 1.83 times amp, which the 2
    // * amp in the bounds covers.
    return {[=](vec2 p) {
                float y = base;
                for (int i = 0; i < 3; ++i)
                    y -= amp * am[i] * std::sin(kTau * static_cast<float>(waves * (i + 1)) * p.x / fw + ph[i]);
                // Negative between the skyline and bottom, positive above or below that range.
                return std::max(y - p.y, p.y - bottom);
            },
            vec2(0, base - 2 * amp), vec2(fw, bottom)};
}

void Sky(Image& img, const SitePalette& s) {
    const float h = static_cast<float>(img.Height());
    // The half size is one pixel larger than needed, so the border pixels lie well inside the box.
    img.Fill(Box(vec2(img.Width(), h) * 0.5f, vec2(img.Width(), h) * 0.5f + 1.0f),
             Gradient(vec2(0, 0), vec2(0, h), s.skyTop, s.skyBottom));
}

void Cloud(Image& img, vec2 c, float r, Color col) {
    // The puffs and the flat base are joined before filling, so a translucent colour is laid down
    // once and the overlaps do not show.
    const Shape cl = Union(Union(Circle(c, r), Circle(c + vec2(-r * 1.1f, r * 0.35f), r * 0.7f)),
                           Union(Circle(c + vec2(r * 1.1f, r * 0.3f), r * 0.75f), Box(c + vec2(0, r * 0.55f), vec2(r * 1.6f, r * 0.45f), r * 0.45f)));
    img.Fill(cl, col);
}

// Site features drawn over the layered landscape.
void Landmark(Image& img, const SitePalette& s, float groundY) {
    // Horizontal positions scale with the image, while most heights are fixed pixel offsets from
    // groundY. Landscape draws its ground ridge afterwards, which hides the feet of these
    // features.
    const float w = static_cast<float>(img.Width());
    const std::string id = s.id;
    if (id == "quarry") {
        for (int i = 0; i < 3; ++i) {
            // Three terraces, centred 18, 34 and 50 pixels above the ground, each 12 pixels
            // narrower per side and a little darker than the one below.
            const float y = groundY - 18.0f - 16.0f * static_cast<float>(i);
            img.Fill(Box(vec2(w * 0.78f, y), vec2(w * 0.2f - 12.0f * static_cast<float>(i), 9), 2), Shade(s.ground, 1.0f - 0.07f * static_cast<float>(i)));
        }
        img.Fill(Ellipse(vec2(w * 0.25f, groundY + 14), vec2(w * 0.16f, 10)), Mix(s.accent, s.skyBottom, 0.3f));
    } else if (id == "desert") {
        img.Fill(Polygon({vec2(w * 0.6f, groundY), vec2(w * 0.64f, groundY - 60), vec2(w * 0.8f, groundY - 62), vec2(w * 0.84f, groundY)}, 3),
                 Shade(s.far, 0.85f));
        const vec2 c(w * 0.2f, groundY - 4);
        // Trunk and both arms form one union, so Solid treats them as a single silhouette with no
        // seams where they join.
        Solid(img, Union(Box(c - vec2(0, 24), vec2(6, 26), 6), Union(Box(c + vec2(-13, -30), vec2(4, 12), 4), Box(c + vec2(13, -38), vec2(4, 12), 4))),
              Hex(0x6E9A4A), 2.0f);
    } else if (id == "cliffs") {
        // Layers sit 12 pixels apart with a half height of 6, so they touch without gaps; the
        // alternating 0.90 and 0.95 shades keep them apart visually.
        for (int i = 0; i < 5; ++i)
            img.Fill(Box(vec2(w * 0.15f, groundY - 10.0f - 12.0f * static_cast<float>(i)), vec2(w * 0.2f, 6)),
                     Shade(s.far, 0.9f + 0.05f * static_cast<float>(i % 2)));
        img.Fill(Box(vec2(w * 0.6f, groundY + 10), vec2(w * 0.5f, 7)), Mix(s.accent, s.skyBottom, 0.35f));
    } else if (id == "tundra") {
        for (int i = 0; i < 4; ++i) {
            const vec2 c(w * (0.62f + 0.08f * static_cast<float>(i)), groundY - 2);
            // i % 2 alternates the tree height between 40 and 46 pixels.
            Solid(img, Polygon({c + vec2(0, -40 - 6 * (i % 2)), c + vec2(12, 0), c + vec2(-12, 0)}, 1), Hex(0x4E6E5E), 1.5f);
        }
    } else {
        // Reached for the volcano and for any id not tested above.
        const vec2 top(w * 0.55f, groundY - 90);
        img.Fill(Polygon({vec2(w * 0.3f, groundY), top + vec2(-14, 0), top + vec2(14, 0), vec2(w * 0.82f, groundY)}, 4), Shade(s.far, 0.8f));
        img.Fill(Ellipse(top, vec2(16, 5)), s.accent);
        // Puffs grow from radius 10 to 25 as they rise and drift right. They are filled one at a
        // time, so the translucent colour builds up where they overlap.
        for (int i = 0; i < 4; ++i)
            img.Fill(Circle(top + vec2(6.0f * static_cast<float>(i), -18.0f - 16.0f * static_cast<float>(i)), 10.0f + 5.0f * static_cast<float>(i)),
                     Hex(0x8A8088, 0.55f));
        img.Fill(Polygon({top + vec2(-4, 2), top + vec2(4, 2), top + vec2(14, 50), top + vec2(6, 52)}, 2), Hex(0xF08A3A, 0.8f));
    }
}

// Layers go from far to near: sky, sun, cloud, two ridges, landmark, ground. The farthest ridge is
// mixed 35 percent towards the horizon colour to look hazy. Each ridge takes its own seed, from
// seed to seed + 2, so callers that want unrelated scenery must step further than that.
Image Landscape(const SitePalette& s, int w, int h, std::uint32_t seed) {
    Image img(w, h);
    Sky(img, s);
    const float fh = static_cast<float>(h);
    img.Fill(Circle(vec2(w * 0.8f, fh * 0.22f), fh * 0.09f), std::string(s.id) == "volcano" ? Hex(0xF2C27A) : Hex(0xFFF6D8));
    Cloud(img, vec2(w * 0.25f, fh * 0.2f), fh * 0.06f, Hex(0xFFFFFF, 0.75f));
    img.Fill(Ridge(w, fh * 0.55f, fh * 0.07f, 2, seed, fh), Mix(s.far, s.skyBottom, 0.35f));
    img.Fill(Ridge(w, fh * 0.64f, fh * 0.05f, 3, seed + 1, fh), s.far);
    // A height of 288 puts the ground line at about row 213, and a height of 200 at row 148.
    const float groundY = fh * 0.74f;
    Landmark(img, s, groundY);
    img.Fill(Ridge(w, groundY, fh * 0.015f, 4, seed + 2, fh), Gradient(vec2(0, groundY), vec2(0, fh), s.ground, s.groundDark));
    return img;
}

// The point c is the middle of the torso, and offsets are multiplied by k, so the figure scales
// around it. Legs come first so that the torso covers their tops, and the helmet comes last to sit
// over the head.
void Worker(Image& img, vec2 c, float k, Color shirt) {
    // Standing worker with a pick over the shoulder, about 100 * k pixels tall.
    Solid(img, Segment(c + vec2(-8, 20) * k, c + vec2(-10, 46) * k, 5 * k), Hex(0x4A5A6A), 2 * k);
    Solid(img, Segment(c + vec2(8, 20) * k, c + vec2(10, 46) * k, 5 * k), Hex(0x4A5A6A), 2 * k);
    Solid(img, Box(c, vec2(14, 22) * k, 7 * k), shirt, 2 * k);
    Solid(img, Segment(c + vec2(12, -12) * k, c + vec2(26, -34) * k, 3 * k), Hex(0xB7773F), 2 * k);
    Solid(img, Polygon({c + vec2(12, -44) * k, c + vec2(38, -30) * k, c + vec2(28, -32) * k}, 2 * k), Hex(0xB8C2CC), 2 * k);
    Solid(img, Circle(c + vec2(0, -32) * k, 11 * k), Hex(0xE8B88A), 2 * k);
    // Cuts a cap from a circle: the box ends 35 * k above c, so the part of the circle below that
    // line is dropped and the face stays free.
    Solid(img, Intersect(Circle(c + vec2(0, -36) * k, 12 * k), Box(c + vec2(0, -42) * k, vec2(13, 7) * k)), Hex(0xF2B632), 2 * k);
}

// The site picks the animal, with the bird for every id other than desert and tundra. Parts are
// placed relative to c, the middle of the body; the wing tips reach 44 pixels to each side, so c
// needs that much room.
void Animal(Image& img, const std::string& site, vec2 c) {
    if (site == "desert") { // lizard
        Solid(img, Union(Ellipse(c, vec2(26, 9)), Segment(c + vec2(-20, 0), c + vec2(-54, 10), 4)), Hex(0x8FA64A), 2);
        Solid(img, Circle(c + vec2(28, -2), 9), Hex(0x8FA64A), 2);
        for (float x : {-12.0f, 12.0f}) Solid(img, Segment(c + vec2(x, 6), c + vec2(x + 6, 16), 3), Hex(0x7A8F3A), 1.5f);
    } else if (site == "tundra") { // arctic fox
        Solid(img, Union(Ellipse(c, vec2(26, 13)), Segment(c + vec2(-22, -2), c + vec2(-48, -12), 8)), Hex(0xF4F6F8), 2);
        Solid(img, Union(Circle(c + vec2(28, -10), 11), Polygon({c + vec2(22, -18), c + vec2(26, -32), c + vec2(32, -18)})), Hex(0xF4F6F8), 2);
        for (float x : {-14.0f, 16.0f}) Solid(img, Box(c + vec2(x, 16), vec2(3, 8), 2), Hex(0xE0E6EA), 1.5f);
    } else { // gull
        Solid(img, Union(Ellipse(c, vec2(14, 8)), Union(Polygon({c + vec2(-4, -2), c + vec2(-44, -20), c + vec2(-20, 4)}, 2),
                                                          Polygon({c + vec2(4, -2), c + vec2(44, -20), c + vec2(20, 4)}, 2))),
              site == "volcano" ? Hex(0x3A3438) : Hex(0xF4F6F8), 2);
        img.Fill(Polygon({c + vec2(12, -2), c + vec2(22, 0), c + vec2(12, 3)}), Hex(0xF2B632));
    }
}

// The index must be 0 to 3, as it reads the colour tables unchecked. Its order has to match the
// names array in GenerateScenes, because the features below are chosen by the same number.
Image Portrait(int who) {
    Image img(128, 128);
    const Color skin[4] = {Hex(0xF0C8A0), Hex(0xE8B890), Hex(0xD8A07A), Hex(0xF2C49A)};
    const Color coat[4] = {Hex(0x6E8F5A), Hex(0x5A4A7A), Hex(0x8A5A3A), Hex(0xE8782A)};
    const Color hair[4] = {Hex(0xC8C8D0), Hex(0x3A2A20), Hex(0x6A5A4A), Hex(0x8A5A2A)};
    img.Fill(Circle(vec2(64, 64), 62), Hex(0xF4E9D0));
    // The coat ellipse reaches down to row 160, past the badge and the image. Clipping it to
    // radius 60 keeps it within the disc, and the ring drawn last at radius 61 covers the cut
    // edge.
    const Shape clip = Circle(vec2(64, 64), 60);
    img.Fill(Intersect(Ellipse(vec2(64, 126), vec2(46, 34)), clip), coat[who]);
    Solid(img, Box(vec2(64, 88), vec2(9, 10), 3), skin[who], 2);
    // Drawn before the head, which then hides the lower part of the bun.
    if (who == 0) Solid(img, Circle(vec2(64, 26), 13), hair[0], 2.5f); // bun
    Solid(img, Ellipse(vec2(64, 58), vec2(27, 31)), skin[who]);
    // The box ends at row 46, so the hair stops above the eyes at row 58.
    if (who == 0 || who == 1)
        img.Fill(Intersect(Ellipse(vec2(64, 44), vec2(29, 22)), Box(vec2(64, 34), vec2(32, 12))), hair[who]);
    // The same cut as the worker's helmet: only the part of the circle above row 46 remains.
    if (who == 3) Solid(img, Intersect(Circle(vec2(64, 46), 30), Box(vec2(64, 30), vec2(34, 16))), Hex(0xF2B632), 2.5f);
    if (who == 2) img.Fill(Intersect(Ellipse(vec2(64, 44), vec2(29, 22)), Box(vec2(40, 50), vec2(6, 10))), hair[2]);
    for (float x : {52.0f, 76.0f}) img.Fill(Circle(vec2(x, 58), 3.5f), kInk);
    if (who == 0)
        for (float x : {52.0f, 76.0f}) img.Fill(Ring(vec2(x, 58), 8, 1.5f), kInk);
    if (who == 1) img.Fill(Union(Polygon({vec2(56, 94), vec2(64, 98), vec2(56, 102)}), Polygon({vec2(72, 94), vec2(64, 98), vec2(72, 102)})), Hex(0xC83A3A));
    if (who == 2) img.Fill(Ellipse(vec2(64, 73), vec2(14, 4)), hair[2]); // moustache
    // Must precede the mouth on the next line, or the beard would cover it.
    if (who == 1) img.Fill(Intersect(Ellipse(vec2(64, 80), vec2(20, 14)), Box(vec2(64, 86), vec2(22, 10))), hair[1]); // beard
    // Keeps the lower arc of a ring, from row 72 down, which reads as a smile.
    img.Fill(Intersect(Ring(vec2(64, 68), 10, 2), Box(vec2(64, 76), vec2(12, 4))), Hex(0x8A3A2A));
    for (float x : {46.0f, 82.0f}) img.Fill(Circle(vec2(x, 68), 5), Hex(0xF08A7A, 0.35f));
    img.Fill(Ring(vec2(64, 64), 61, 2.5f), kInk);
    return img;
}

// The index must be 0 to 2; it picks both the background colour and the central picture.
Image HouseAd(int n) {
    Image img(256, 384);
    const Color tops[3] = {Hex(0x4F9FDB), Hex(0xE8782A), Hex(0x6E5AB0)};
    img.Fill(Box(vec2(128, 192), vec2(126, 190), 24), Gradient(vec2(0, 0), vec2(0, 384), tops[n], Shade(tops[n], 0.55f)));
    img.Fill(Ring(vec2(128, 192), 10, 0), kInk);
    // Ten wedges start every 0.63 radians and are 0.25 wide, leaving gaps of about 0.38 between
    // the rays.
    for (int i = 0; i < 10; ++i) {
        const float a = kTau * static_cast<float>(i) / 10.0f;
        img.Fill(Polygon({vec2(128, 160), vec2(128, 160) + 200.0f * vec2(std::cos(a), std::sin(a)),
                          vec2(128, 160) + 200.0f * vec2(std::cos(a + 0.25f), std::sin(a + 0.25f))}),
                 Hex(0xFFFFFF, 0.08f));
    }
    if (n == 0) {
        CoinShape(img, vec2(128, 160), 70);
    } else if (n == 1) {
        Solid(img, Circle(vec2(128, 160), 72), Hex(0xD9B07A), 4);
        // Radii shrink by 13 while centres move right by 6, so each ring stays inside the previous
        // one, like the off-centre growth rings of a log.
        for (int i = 0; i < 5; ++i) img.Fill(Ring(vec2(128.0f + 6.0f * static_cast<float>(i), 160), 62.0f - 13.0f * static_cast<float>(i), 3.0f), Hex(0x8A6238));
    } else {
        AmberShape(img, vec2(128, 160), 160);
    }
    SparkleShape(img, vec2(56, 70), 16, Hex(0xFFF2A0));
    SparkleShape(img, vec2(200, 250), 12, Hex(0xFFF2A0));
    Solid(img, Box(vec2(128, 318), vec2(80, 26), 18), Hex(0x5DBB63), 3);
    img.Fill(Polygon({vec2(118, 304), vec2(142, 318), vec2(118, 332)}, 2), Hex(0xFFFFFF));
    // Subtracting the inner box leaves a frame 4 pixels thick. It is drawn late so that it covers
    // the rays where they cross the edge.
    img.Fill(Subtract(Box(vec2(128, 192), vec2(127, 191), 25), Box(vec2(128, 192), vec2(123, 187), 22)), kInk);
    return img;
}

} // namespace

// Does nothing unless sprites are wanted. The order of the files here does not affect the
// manifest, which is sorted by path.
void GenerateScenes(Output& out) {
    if (!out.Wants("sprites")) return;
    const char* names[4] = {"vera", "lev", "tikhon", "sanya"};
    for (int i = 0; i < 4; ++i) out.Png(std::string("sprites/portraits/") + names[i] + ".png", Portrait(i), "portrait");

    for (const SitePalette& s : Sites()) {
        const std::string id = s.id;
        // The cast keeps the low 32 bits of the hash. Offsets from this seed separate the uses: 0
        // to 2 for the card and background, 5 to 8 for the dig layers, 99 to 101 for the loading
        // picture.
        const auto seed = static_cast<std::uint32_t>(SeedOf(s.id));
        {
            Image card(256, 320);
            Image view = Landscape(s, 232, 200, seed);
            // The paper box is 4 pixels smaller on each side than the ink box beneath it, which
            // leaves a dark border.
            card.Fill(Box(vec2(128, 160), vec2(126, 158), 20), kInk);
            card.Fill(Box(vec2(128, 160), vec2(122, 154), 17), Hex(0xF4E9D0));
            card.Draw(view, 12, 12);
            // The view covers columns 12 to 244 and rows 12 to 212. The inner box matches that
            // rectangle, so the outline lies just outside the picture, 2 pixels wide.
            card.Fill(Subtract(Box(vec2(128, 112), vec2(118, 102), 10), Box(vec2(128, 112), vec2(116, 100), 9)), kInk);
            card.Fill(Box(vec2(128, 262), vec2(100, 30), 12), Mix(s.accent, Hex(0xF4E9D0), 0.75f)); // name plate
            out.Png("sprites/locations/card_" + id + ".png", card, "location_card");
        }
        // Uses the card's seed, so both pictures have the same ridge pattern at different sizes.
        out.Png("sprites/locations/bg_" + id + ".png", Landscape(s, 512, 288, seed), "location_background");
        out.Png("sprites/loading/load_" + id + ".png", Landscape(s, 512, 288, seed + 99), "loading_image");

        Image sky(256, 256);
        Sky(sky, s);
        sky.Fill(Circle(vec2(200, 60), 24), id == "volcano" ? Hex(0xF2C27A) : Hex(0xFFF6D8));
        out.Png("sprites/dig/" + id + "_sky.png", sky, "dig_backdrop");
        // Sky, distant ridges and ground are saved as separate images. Each ridge is given the
        // full image width of 512, so its skyline joins up when the image is repeated sideways.
        Image far(512, 256);
        far.Fill(Ridge(512, 150, 24, 2, seed + 5, 256), Mix(s.far, s.skyBottom, 0.35f));
        far.Fill(Ridge(512, 190, 16, 3, seed + 6, 256), s.far);
        out.Png("sprites/dig/" + id + "_far.png", far, "dig_backdrop");
        Image ground(512, 192);
        ground.Fill(Ridge(512, 24, 6, 4, seed + 7, 192), Gradient(vec2(0, 20), vec2(0, 192), s.ground, s.groundDark));
        Random rng(seed + 8);
        // The skyline varies by at most 11 pixels around row 24, so it stays above row 36. Pebbles
        // start at row 44 with a half height of up to 5, which keeps them all inside the ground.
        for (int i = 0; i < 40; ++i) {
            const vec2 c(rng.Range(8, 504), rng.Range(44, 186));
            ground.Fill(Ellipse(c, vec2(rng.Range(3, 9), rng.Range(2, 5))), Shade(s.groundDark, rng.Range(0.7f, 1.2f)));
        }
        out.Png("sprites/dig/" + id + "_ground.png", ground, "dig_backdrop");
        Image cloud(128, 128);
        Cloud(cloud, vec2(64, 60), 22, id == "volcano" ? Hex(0x8A8088, 0.9f) : Hex(0xFFFFFF, 0.92f));
        out.Png("sprites/dig/" + id + "_decor_1.png", cloud, "dig_decor");
        Image animal(128, 128);
        Animal(animal, id, vec2(66, 70));
        out.Png("sprites/dig/" + id + "_decor_2.png", animal, "dig_decor");
        Image worker(128, 128);
        Worker(worker, vec2(60, 70), 1.0f, s.accent);
        out.Png("sprites/dig/" + id + "_decor_3.png", worker, "dig_decor");
    }
    {
        const SitePalette camp{"camp", Hex(0x9CC8E8), Hex(0xF4EAD0), Hex(0x9AB48A), Hex(0xC9B48A), Hex(0x8E7A58), Hex(0xE8782A), Hex(0xC9B48A)};
        for (const char* kind : {"bg", "load"}) {
            // The camp has no row in Sites(), so it borrows the first site's landscape with a
            // fixed seed. Both passes draw the same picture; only the path and the manifest kind
            // differ.
            Image img = Landscape(Sites()[0], 512, 288, 7u);
            // Tents and a museum front make it the camp.
            for (int i = 0; i < 2; ++i) {
                const vec2 c(130.0f + 90.0f * static_cast<float>(i), 222);
                Solid(img, Polygon({c + vec2(-40, 0), c + vec2(0, -48), c + vec2(40, 0)}, 2), i == 0 ? camp.accent : Hex(0x6E8F5A), 2.5f);
                img.Fill(Polygon({c + vec2(-8, 0), c + vec2(0, -20), c + vec2(8, 0)}), kInk);
            }
            Solid(img, Polygon({vec2(330, 150), vec2(430, 150), vec2(380, 122)}, 2), Hex(0xF2E6C8), 2.5f);
            // Columns at 342, 367, 392 and 417 stand under the roof, which spans 330 to 430. The
            // step drawn next covers their feet.
            for (int i = 0; i < 4; ++i) Solid(img, Box(vec2(342.0f + 25.0f * static_cast<float>(i), 186), vec2(5, 30)), Hex(0xF2E6C8), 2);
            Solid(img, Box(vec2(380, 220), vec2(54, 5)), Hex(0xF2E6C8), 2);
            out.Png(std::string(kind[0] == 'b' ? "sprites/locations/bg_camp.png" : "sprites/loading/load_camp.png"), img,
                    kind[0] == 'b' ? "location_background" : "loading_image");
        }
    }
    for (int i = 0; i < 3; ++i) out.Png("sprites/ads/house_ad_" + std::to_string(i + 1) + ".png", HouseAd(i), "house_ad");

    Image spark(64, 64);
    SparkleShape(spark, vec2(32, 32), 28, Hex(0xFFF2A0));
    spark.Fill(Circle(vec2(32, 32), 6), Hex(0xFFFFFF));
    out.Png("sprites/fx/spark.png", spark, "fx");
    Image dust(64, 64);
    // Radii shrink from 30 to 7.5, so the centre receives six thin layers and the rim only one,
    // giving a soft falloff. With ordinary alpha blending the centre reaches about 0.54 opacity.
    for (int i = 0; i < 6; ++i) {
        const float r = 30.0f - 4.5f * static_cast<float>(i);
        dust.Fill(Circle(vec2(32, 32), r), Hex(0xD8C8A8, 0.12f));
    }
    out.Png("sprites/fx/dust.png", dust, "fx");
    Image coin(64, 64);
    CoinShape(coin, vec2(32, 32), 26);
    out.Png("sprites/fx/coin.png", coin, "fx");
}

} // namespace ContentGen
