/*
 * Draws the interface sprites from simple shapes and writes them as PNGs under sprites/ui.
 * Coordinates are pixels with y running down, and a later Fill paints over earlier ones, so the
 * order of calls is the stacking order. Stretchable sprites go through nine, which also records
 * size and border in slices; fixed ones go through plain. slices is written once at the end, so a
 * nine call has to come before that.
 */
#include <cmath>
#include <string>

#include "tools/ContentGen/Draw.h"
#include "tools/ContentGen/Generators.h"

namespace ContentGen {
namespace {

using glm::vec2;
using namespace Shapes;

// A raised rounded plate: ink rim, body gradient, a light top lip and a darker base.
Image Plate(int w, int h, float round, Color body) {
    Image img(w, h);
    const vec2 c(static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f);
    // Leaves a 2 px margin: a 128 by 64 plate gets centre (64, 32) and half size (62, 30).
    const vec2 half = c - 2.0f;
    img.Fill(Box(c, half, round), kInk);
    // The dark base and the lighter face have the same size but sit 1.5 px below and above the
    // centre. At height 64 the base spans y 8 to 59 and the face 5 to 56, which leaves a 3 px dark
    // edge under the face and a 3 px ink rim around both. round has to stay above 3.
    img.Fill(Box(c + vec2(0, 1.5f), half - vec2(3, 4.5f), round - 3), Shade(body, 0.75f));
    img.Fill(Box(c - vec2(0, 1.5f), half - vec2(3, 4.5f), round - 3),
             Gradient(vec2(0, 4), vec2(0, static_cast<float>(h) - 6), Shade(body, 1.12f), body));
    // Shortened by 0.6 of the radius at both ends so the highlight stays clear of the curved
    // corners.
    img.Fill(Box(vec2(c.x, 7), vec2(half.x - round * 0.6f, 1.5f), 1.5f), Hex(0xFFFFFF, 0.35f));
    return img;
}

Image Frame(Color color) {
    Image img(128, 128);
    const vec2 c(64, 64);
    img.Fill(Box(c, vec2(45), 7), Color(glm::vec3(color), 0.16f));
    // The ink is cut out in the middle so that it does not cover the translucent tint painted just
    // before.
    img.Fill(Subtract(Box(c, vec2(62), 18), Box(c, vec2(45), 7)), kInk);
    // Sits inside the ink ring, leaving 3 px of ink on the outside and 2 px on the inside.
    img.Fill(Subtract(Box(c, vec2(59), 16), Box(c, vec2(47), 8)), Gradient(vec2(0, 4), vec2(0, 124), Shade(color, 1.2f), Shade(color, 0.8f)));
    // The studs lie within the 24 px borders given to nine, so they belong to the corner pieces
    // and are not stretched.
    for (vec2 corner : {vec2(10, 10), vec2(118, 10), vec2(10, 118), vec2(118, 118)})
        img.Fill(Circle(corner, 3.5f), Shade(color, 1.4f));
    return img;
}

} // namespace

void GenerateUi(Output& out) {
    if (!out.Wants("sprites")) return;
    nlohmann::json slices = nlohmann::json::object();
    auto nine = [&](const std::string& name, const Image& img, int l, int t, int r, int b) {
        out.Png("sprites/ui/" + name + ".png", img, "ui_nine_slice");
        // The border order is left, top, right, bottom, in pixels of the source image.
        slices[name] = {{"size", {img.Width(), img.Height()}}, {"border", {l, t, r, b}}};
    };
    auto plain = [&](const std::string& name, const Image& img) { out.Png("sprites/ui/" + name + ".png", img, "ui"); };

    {
        Image panel(96, 96);
        panel.Fill(Box(vec2(48, 48), vec2(46), 20), kInk);
        panel.Fill(Box(vec2(48, 48), vec2(43), 17), Hex(0xF4E9D0));
        panel.Fill(Box(vec2(48, 48), vec2(35), 10), Hex(0xFBF5E6));
        // A 2 px line drawn just outside the light inner area, from 35 to 37 px off the centre.
        panel.Fill(Subtract(Box(vec2(48, 48), vec2(37), 12), Box(vec2(48, 48), vec2(35), 10)), Hex(0xD8C8A4));
        nine("panel", panel, 28, 28, 28, 28);
    }
    // The corner curve ends 20 px in (2 px margin plus radius 18), so a border of 24 holds it
    // whole. A larger radius needs a larger border.
    nine("button", Plate(128, 64, 18, Hex(0xF2B632)), 24, 24, 24, 24);
    {
        Image ad = Plate(128, 64, 18, Hex(0x8E6BE0));
        // The triangle's points lie between x 11 and 21, inside the 24 px left border, so widening
        // the button leaves its width alone.
        Solid(ad, Polygon({vec2(11, 13), vec2(21, 19), vec2(11, 25)}, 1.0f), Hex(0xFFFFFF), 1.5f);
        nine("button_ad", ad, 24, 24, 24, 24);
    }
    // The order must match the index that RarityColor takes.
    const char* rarities[4] = {"common", "rare", "epic", "legendary"};
    for (int r = 0; r < 4; ++r) nine(std::string("frame_") + rarities[r], Frame(RarityColor(r)), 24, 24, 24, 24);
    {
        Image slot(128, 128);
        slot.Fill(Box(vec2(64, 64), vec2(60), 16), Hex(0x3B332C, 0.55f));
        slot.Fill(Box(vec2(64, 66), vec2(54), 12), Hex(0x000000, 0.18f));
        slot.Fill(Ring(vec2(64, 64), 16, 3), Hex(0xFFFFFF, 0.25f));
        nine("slot_empty", slot, 24, 24, 24, 24);
    }
    {
        Image bg(64, 24);
        bg.Fill(Box(vec2(32, 12), vec2(31, 11), 11), kInk);
        bg.Fill(Box(vec2(32, 13), vec2(28, 8), 8), Hex(0x5A4E44));
        nine("bar_bg", bg, 12, 12, 12, 12);
        Image fill(64, 24);
        fill.Fill(Box(vec2(32, 12), vec2(28, 8), 8), Gradient(vec2(0, 4), vec2(0, 20), Hex(0x9BE06A), Hex(0x4FA83A)));
        fill.Fill(Box(vec2(32, 8), vec2(22, 2), 2), Hex(0xFFFFFF, 0.45f));
        // Top and bottom borders of 12 use up the 24 px height, so the stretchable part is the 40
        // px in the middle of the width. The background has the same canvas and borders, so the
        // two line up when stretched alike.
        nine("bar_fill", fill, 12, 12, 12, 12);
    }
    {
        Image speech(128, 96);
        // Bubble and tail are joined before outlining, so no ink line crosses where they meet. The
        // bottom border of 34 starts at y 62, above the tail's top at 70.
        const Shape bubble = Union(Box(vec2(64, 42), vec2(60, 38), 22), Polygon({vec2(18, 70), vec2(44, 76), vec2(12, 94)}, 2));
        speech.FillOutlined(bubble, Hex(0xFFFBF0), kInk, 3.0f);
        nine("speech_frame", speech, 32, 30, 32, 34);
    }
    {
        Image heart(64, 64);
        const Shape h = Union(Union(Circle(vec2(22, 24), 14), Circle(vec2(42, 24), 14)),
                              Polygon({vec2(9, 30), vec2(55, 30), vec2(32, 56)}, 2));
        Solid(heart, h, Hex(0xE8484A));
        heart.Fill(Ellipse(vec2(19, 20), vec2(5, 3.5f)), Hex(0xFFFFFF, 0.7f));
        plain("heart", heart);
    }
    {
        Image marker(64, 64);
        Solid(marker, Circle(vec2(32, 32), 24), Hex(0xE8484A));
        // The bar ends at y 38 and the dot starts at 40.5, which leaves the gap of an exclamation
        // mark.
        marker.Fill(Box(vec2(32, 27), vec2(4, 11), 3), Hex(0xFFFFFF));
        marker.Fill(Circle(vec2(32, 45), 4.5f), Hex(0xFFFFFF));
        plain("hint_marker", marker);
    }
    {
        Image queue(96, 96);
        queue.Fill(Box(vec2(48, 48), vec2(44), 14), Hex(0x3B332C, 0.5f));
        Solid(queue, Polygon({vec2(22, 60), vec2(30, 36), vec2(50, 26), vec2(72, 34), vec2(76, 58), vec2(60, 72), vec2(34, 72)}, 6),
              Hex(0xB5AA98));
        queue.Fill(Segment(vec2(40, 44), vec2(54, 56), 2), Hex(0x6E645A));
        plain("rock_queue", queue);
    }
    {
        Image close(64, 64);
        Solid(close, Circle(vec2(32, 32), 26), Hex(0xE8484A));
        close.Fill(Union(Segment(vec2(22, 22), vec2(42, 42), 4.5f), Segment(vec2(42, 22), vec2(22, 42), 4.5f)), Hex(0xFFFFFF));
        plain("close", close);
    }
    for (int side = 0; side < 2; ++side) {
        Image arrow(64, 64);
        // s mirrors the triangle about x = 32: the left arrow has its tip at 10 and its base at
        // 46, the right one at 54 and 18.
        const float s = side == 0 ? -1.0f : 1.0f;
        Solid(arrow, Polygon({vec2(32 + s * 22, 32), vec2(32 - s * 14, 10), vec2(32 - s * 14, 54)}, 6), Hex(0xFBF5E6));
        plain(side == 0 ? "arrow_left" : "arrow_right", arrow);
    }
    out.Json("sprites/ui/slices.json", slices, "ui_slices");
}

} // namespace ContentGen
