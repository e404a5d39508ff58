/*
 * Paints the tool and icon sprites from hard-coded shapes and hands each one to the output as a
 * PNG. GenerateIcons gives every sprite its own 128x128 image, passes it to one paint function and
 * then writes it under a path built from the sprite's name. The paint functions share only the
 * colour constants and keep nothing between calls. Coordinates are canvas pixels with y growing
 * downwards, and shapes are layered in call order, so reordering calls within a painter changes
 * what stays visible.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "tools/ContentGen/Draw.h"
#include "tools/ContentGen/Generators.h"

namespace ContentGen {
namespace {

using glm::vec2;
using namespace Shapes;

// Several painters share these, so changing one recolours every sprite that uses it.
const Color kSteel = Hex(0xB8C2CC), kWood = Hex(0xB7773F), kRed = Hex(0xD9533B), kGreen = Hex(0x5DBB63),
            kBlue = Hex(0x4F9FDB), kPaper = Hex(0xF2E6C8), kStone = Hex(0xB5AA98);

// Tools on a 128 canvas, handle from bottom left to head at top right. `broken` snaps and greys them.
void Tool(Image& img, const std::string& id, bool broken) {
    const Color wood = broken ? Hex(0x8C7A66) : kWood, steel = broken ? Hex(0x8E949A) : kSteel;
    const vec2 a(22, 106), b(88, 40);
    // Draws the handle whole, or as two pieces parted just past the middle. For the broken hammer
    // mid is (58.3, 69.7), so the lower piece ends at (56.3, 71.7) and the upper one starts at
    // (64.3, 67.7).
    auto handle = [&](vec2 from, vec2 to, float r) {
        if (!broken) {
            Solid(img, Segment(from, to, r), wood);
            return;
        }
        const vec2 mid = from + (to - from) * 0.55f;
        Solid(img, Segment(from, mid - vec2(2, -2), r), wood);
        Solid(img, Segment(mid + vec2(6, -2), to, r), wood);
        // An ink splinter marks the break; its height follows r, so it spans thick and thin
        // handles alike.
        img.Fill(Polygon({mid + vec2(-3, -r), mid + vec2(3, -r - 4), mid + vec2(0, r)}), kInk);
    };
    if (id == "brush") {
        handle(a, vec2(74, 54), 6.0f);
        Solid(img, Box(vec2(80, 48), vec2(12, 8), 3.0f, -0.785f), steel);
        const Shape bristles = Polygon({vec2(82, 34), vec2(94, 46), vec2(112, 24), vec2(104, 16)}, 4.0f);
        Solid(img, bristles, broken ? Hex(0x9A8F80) : Hex(0xE8D29A));
        // Each hair line moves 3 right and 3 down, which steps across the slanted bristles: the
        // starts are (90, 36), (93, 39) and (96, 42).
        for (int i = 0; i < 3; ++i)
            img.Fill(Segment(vec2(90 + 3 * i, 36 + 3 * i), vec2(104 + 3 * i, 20 + 3 * i), 1.0f), Hex(0x8C6A3A, 0.7f));
    } else if (id == "chisel") {
        handle(a, vec2(60, 68), 8.0f);
        Solid(img, Polygon({vec2(58, 62), vec2(66, 70), vec2(104, 32), vec2(96, 24)}, 2.0f), steel);
        // The tip reuses the blade's end points (96, 24) and (104, 32); move them in both polygons
        // or a gap opens.
        Solid(img, Polygon({vec2(96, 24), vec2(104, 32), vec2(114, 14)}, 1.0f), Shade(steel, 1.2f));
    } else if (id == "hammer") {
        handle(a, b, 6.5f);
        Solid(img, Box(vec2(86, 40), vec2(26, 13), 4.0f, 0.785f), steel);
        // The translucent highlight has the same rotation as the head, so the two must be turned
        // together.
        img.Fill(Box(vec2(80, 34), vec2(18, 3), 2.0f, 0.785f), Hex(0xFFFFFF, 0.35f));
    } else { // pick
        // Being the final else, this also catches any unknown id, which is painted as a pick
        // without an error.
        handle(a, vec2(84, 44), 6.0f);
        const Shape head = Polygon({vec2(46, 22), vec2(62, 30), vec2(84, 36), vec2(100, 52), vec2(108, 78), vec2(96, 58),
                                    vec2(84, 50), vec2(74, 46), vec2(58, 40)}, 2.0f);
        Solid(img, head, steel);
    }
    if (broken) { // a crack across the head
        // The damage marks go on last so they lie over the finished tool. Their coordinates are
        // the same for all four tools, so a reshaped head still has to pass under this crack.
        img.Fill(Polygon({vec2(86, 30), vec2(94, 38), vec2(90, 42), vec2(98, 52), vec2(92, 44), vec2(88, 40)}), kInk);
        // The badge with its white cross sits in the upper left, clear of the handle's diagonal.
        Solid(img, Circle(vec2(30, 30), 16), kRed, 2.5f);
        img.Fill(Segment(vec2(23, 23), vec2(37, 37), 3.0f), Hex(0xFFFFFF));
        img.Fill(Segment(vec2(37, 23), vec2(23, 37), 3.0f), Hex(0xFFFFFF));
    }
}

using Painter = std::function<void(Image&)>;

void Clock(Image& img) {
    Solid(img, Circle(vec2(64, 66), 46), kPaper);
    Flat(img, Ring(vec2(64, 66), 40, 3), Hex(0xC8B890));
    for (int i = 0; i < 12; ++i) {
        // Angles start at the top and run clockwise, hence sine for x and negated cosine for y: i
        // = 0 lands on (64, 33) and i = 3 on (97, 66).
        const float a = 6.2831853f * static_cast<float>(i) / 12.0f;
        img.Fill(Circle(vec2(64, 66) + 33.0f * vec2(std::sin(a), -std::cos(a)), 2.5f), kInk);
    }
    // The long hand points straight up and the shorter one just short of four; the red hub comes
    // last to cover where they meet.
    img.Fill(Segment(vec2(64, 66), vec2(64, 38), 4.0f), kInk);
    img.Fill(Segment(vec2(64, 66), vec2(84, 76), 4.0f), kInk);
    Solid(img, Circle(vec2(64, 66), 5), kRed, 1.5f);
}

void Lock(Image& img) {
    // The wider ink ring under the steel one leaves a dark rim on both edges. The body, drawn
    // afterwards, hides the bottom of the rings so they read as a shackle.
    img.Fill(Ring(vec2(64, 50), 22, 10), kInk);
    img.Fill(Ring(vec2(64, 50), 22, 6), kSteel);
    Solid(img, Box(vec2(64, 80), vec2(36, 28), 8), Hex(0xF2B632));
    Solid(img, Union(Circle(vec2(64, 74), 7), Box(vec2(64, 86), vec2(3, 10))), Hex(0x5A3E1E), 0.0f);
}

void Check(Image& img) {
    Solid(img, Circle(vec2(64, 64), 48), kGreen);
    img.Fill(Union(Segment(vec2(40, 66), vec2(58, 84), 8), Segment(vec2(58, 84), vec2(90, 46), 8)), Hex(0xFFFFFF));
}

void Restore(Image& img) {
    Solid(img, Circle(vec2(64, 64), 48), kBlue);
    // The box cuts the ring open at the upper right, and the arrowhead below is placed over that
    // opening, so move them together.
    img.Fill(Subtract(Ring(vec2(64, 64), 28, 7), Box(vec2(84, 44), vec2(14, 14))), Hex(0xFFFFFF));
    img.Fill(Polygon({vec2(74, 26), vec2(98, 40), vec2(76, 54)}, 2.0f), Hex(0xFFFFFF));
    img.Fill(Union(Box(vec2(64, 64), vec2(4, 13)), Box(vec2(64, 64), vec2(13, 4))), Hex(0xFFFFFF));
}

void IronGrip(Image& img) {
    Solid(img, Polygon({vec2(64, 14), vec2(106, 28), vec2(100, 74), vec2(64, 114), vec2(28, 74), vec2(22, 28)}, 6.0f), kSteel);
    // Starting at the shield's axis of symmetry, x = 64, the darker panel shades only the right
    // half.
    Flat(img, Polygon({vec2(64, 26), vec2(94, 36), vec2(90, 70), vec2(64, 100)}, 3.0f), Hex(0x8E9AA6));
    Solid(img, Box(vec2(64, 62), vec2(20, 14), 6), kWood, 2.5f);
}

void HeavyHand(Image& img) {
    Solid(img, Segment(vec2(30, 104), vec2(74, 58), 7.0f), kWood);
    Solid(img, Box(vec2(78, 52), vec2(30, 15), 4.0f, 0.785f), kRed);
    for (int i = 0; i < 3; ++i) {
        // The three strokes fan out from (96, 84) at -0.5, 0.05 and 0.6 radians, each running from
        // 8 to 22 units away from that point.
        const float a = -0.5f + 0.55f * static_cast<float>(i);
        const vec2 dir(std::cos(a), std::sin(a));
        img.Fill(Segment(vec2(96, 84) + dir * 8.0f, vec2(96, 84) + dir * 22.0f, 3.5f), Hex(0xF2B632));
    }
}

void GoldRush(Image& img) {
    // Stacks from the bottom up, at y = 96, 84, 72 and 60, so each coin overlaps the one beneath.
    // The lighter ellipse, raised by 2, forms its top face.
    for (int i = 0; i < 4; ++i) {
        const float y = 96.0f - 12.0f * static_cast<float>(i);
        Solid(img, Ellipse(vec2(52, y), vec2(30, 11)), Hex(0xE0A42A), 2.5f);
        img.Fill(Ellipse(vec2(52, y - 2), vec2(24, 6)), Hex(0xF7C84A));
    }
    CoinShape(img, vec2(88, 76), 24);
    SparkleShape(img, vec2(98, 30), 14, Hex(0xFFF2A0));
    SparkleShape(img, vec2(30, 34), 9, Hex(0xFFF2A0));
}

void Toolkit(Image& img) {
    // The cut-out is centred 4 lower than the outer box, which leaves a thicker bar at the top;
    // the case then covers the lower ends.
    img.Fill(Subtract(Box(vec2(64, 38), vec2(20, 12), 6), Box(vec2(64, 42), vec2(12, 8), 3)), kInk);
    Solid(img, Box(vec2(64, 76), vec2(46, 30), 8), kRed);
    Flat(img, Box(vec2(64, 68), vec2(46, 3)), Hex(0x9A2A1E));
    Solid(img, Box(vec2(64, 70), vec2(8, 7), 2), Hex(0xF2B632), 2.0f);
}

void Pouch(Image& img) {
    Solid(img, Union(Ellipse(vec2(64, 80), vec2(40, 34)), Polygon({vec2(50, 40), vec2(78, 40), vec2(88, 56), vec2(40, 56)}, 4)),
          Hex(0xA8743E));
    Flat(img, Box(vec2(64, 48), vec2(22, 4), 2), Hex(0x6E4520));
    Solid(img, Polygon({vec2(46, 26), vec2(64, 36), vec2(82, 26), vec2(76, 44), vec2(52, 44)}, 3), Hex(0xC08A50), 2.5f);
    CoinShape(img, vec2(64, 84), 17);
}

void Shard(Image& img) {
    Solid(img, Polygon({vec2(58, 12), vec2(90, 44), vec2(80, 112), vec2(40, 100), vec2(32, 48)}, 3), Hex(0xF29A2E));
    // Both facets reuse outline corners and meet at the inner point (62, 60), so moving a corner
    // means editing every polygon that lists it.
    Flat(img, Polygon({vec2(58, 12), vec2(90, 44), vec2(62, 60)}, 1), Hex(0xFFC85A));
    Flat(img, Polygon({vec2(62, 60), vec2(80, 112), vec2(40, 100)}, 1), Hex(0xD07A1A));
    img.Fill(Segment(vec2(46, 52), vec2(52, 84), 3), Hex(0xFFFFFF, 0.6f));
}

void Shovel(Image& img) {
    Solid(img, Segment(vec2(40, 24), vec2(70, 76), 5.5f), kWood);
    Solid(img, Box(vec2(38, 22), vec2(12, 5), 3, 1.05f), kWood, 2.5f);
    // The blade goes last because the shaft ends inside it, at (70, 76).
    Solid(img, Polygon({vec2(62, 70), vec2(84, 58), vec2(106, 92), vec2(96, 110), vec2(78, 104)}, 4), kSteel);
}

void Museum(Image& img) {
    Solid(img, Polygon({vec2(64, 14), vec2(112, 40), vec2(16, 40)}, 3), kPaper);
    // The step is 68 / 3, spreading the columns from x = 30 to 98, evenly about the centre at 64.
    for (int i = 0; i < 4; ++i) Solid(img, Box(vec2(30.0f + 22.67f * static_cast<float>(i), 72), vec2(6, 26)), kPaper, 2.5f);
    Solid(img, Box(vec2(64, 104), vec2(48, 6), 2), kPaper);
}

void Master(Image& img) {
    Solid(img, Polygon({vec2(20, 54), vec2(108, 54), vec2(96, 70), vec2(84, 70), vec2(84, 92), vec2(44, 92), vec2(44, 70),
                        vec2(32, 70)}, 3), Hex(0x6F7A86));
    Solid(img, Box(vec2(64, 100), vec2(30, 8), 3), Hex(0x59626C));
    Solid(img, Segment(vec2(70, 44), vec2(100, 14), 5), kWood, 2.5f);
    Solid(img, Box(vec2(70, 40), vec2(16, 8), 3, 0.785f), kSteel, 2.5f);
}

void Crew(Image& img) {
    // Every part scales with r around c. The face is centred 0.9 r below c, then the dome, a
    // circle clipped to the part above c, and the brim cover its top.
    auto helmet = [&](vec2 c, float r, Color col) {
        Solid(img, Circle(c + vec2(0, r * 0.9f), r * 0.8f), Hex(0xE8B88A));
        Solid(img, Intersect(Circle(c, r), Box(c - vec2(0, r * 0.5f), vec2(r, r * 0.5f))), col);
        Flat(img, Box(c, vec2(r * 1.25f, r * 0.14f), r * 0.1f), Shade(col, 0.8f));
    };
    helmet(vec2(38, 58), 20, Hex(0xF2B632));
    helmet(vec2(90, 58), 20, Hex(0xF2B632));
    // The larger middle helmet is drawn last so that it stands in front of the other two.
    helmet(vec2(64, 48), 24, Hex(0xE8782A));
}

void MapIcon(Image& img) {
    Solid(img, Polygon({vec2(14, 30), vec2(44, 20), vec2(84, 30), vec2(114, 20), vec2(114, 100), vec2(84, 110), vec2(44, 100),
                        vec2(14, 110)}, 2), Hex(0xE8D8A8));
    // Reuses the outline's points at x = 44 and 84, darkening the middle of three panels to
    // suggest folds.
    Flat(img, Polygon({vec2(44, 20), vec2(84, 30), vec2(84, 110), vec2(44, 100)}), Hex(0xD4C08A));
    img.Fill(Segment(vec2(26, 90), vec2(52, 70), 2.5f), Hex(0xA05A3A, 0.7f));
    img.Fill(Segment(vec2(52, 70), vec2(72, 76), 2.5f), Hex(0xA05A3A, 0.7f));
    Solid(img, Union(Circle(vec2(84, 52), 15), Polygon({vec2(72, 60), vec2(96, 60), vec2(84, 84)})), kRed, 2.5f);
    img.Fill(Circle(vec2(84, 52), 6), Hex(0xFFFFFF));
}

void Wrench(Image& img) {
    // Cutting the jaw and the handle hole out of the combined shape gives one silhouette, so both
    // openings stay unpainted. The jaw is offset from the head's centre by (8, -8), along the
    // handle's direction.
    const Shape w = Subtract(Union(Segment(vec2(34, 96), vec2(82, 48), 9), Circle(vec2(88, 40), 22)),
                             Union(Box(vec2(96, 32), vec2(9, 14), 2, -0.785f), Circle(vec2(34, 96), 4)));
    Solid(img, w, kSteel);
}

void Journal(Image& img) {
    Solid(img, Box(vec2(64, 64), vec2(38, 48), 6), Hex(0x8A5A3A));
    // The page is centred 4 units right of the cover, so more cover shows on the left, like a
    // spine.
    Flat(img, Box(vec2(68, 64), vec2(30, 42), 3), kPaper);
    for (int i = 0; i < 4; ++i) img.Fill(Box(vec2(70, 40.0f + 15.0f * static_cast<float>(i)), vec2(20, 2.5f), 1.5f), Hex(0xB0A080));
    Solid(img, Polygon({vec2(84, 16), vec2(96, 16), vec2(96, 44), vec2(90, 38), vec2(84, 44)}), kRed, 2.0f);
}

void Storage(Image& img) {
    Solid(img, Box(vec2(64, 70), vec2(46, 38), 5), Hex(0xB07A44));
    for (int i = 0; i < 3; ++i) Flat(img, Box(vec2(64, 44.0f + 26.0f * static_cast<float>(i)), vec2(46, 2.5f)), Hex(0x7A4E26));
    img.Fill(Segment(vec2(22, 34), vec2(106, 106), 3), Hex(0x7A4E26));
    Solid(img, Box(vec2(64, 22), vec2(30, 10), 4), Hex(0xC9A070), 2.5f);
}

void Workshop(Image& img) {
    Solid(img, Segment(vec2(28, 100), vec2(92, 36), 6), kWood);
    Solid(img, Box(vec2(94, 34), vec2(22, 10), 3, 0.785f), kSteel);
    // Crosses the first tool at (64, 64) and is drawn over it.
    Solid(img, Segment(vec2(100, 100), vec2(48, 48), 5), Hex(0x7A8590));
    Solid(img, Polygon({vec2(40, 40), vec2(52, 40), vec2(52, 52)}), kSteel, 2.0f);
}

void Gear(Image& img) { GearShape(img, vec2(64, 64), 48, kSteel); }

void Ammonite(Image& img) {
    Solid(img, Circle(vec2(64, 64), 46), Hex(0xD9B07A));
    // Radii shrink by 10 while centres move right by 4, so the rings crowd to one side like a
    // coil: left edges fall at x = 24, 38, 52, 66 and right edges at 104, 98, 92, 86.
    for (int i = 0; i < 4; ++i) img.Fill(Ring(vec2(64.0f + 4.0f * static_cast<float>(i), 64), 40.0f - 10.0f * static_cast<float>(i), 2.0f), Hex(0x8A6238));
}

} // namespace

void GenerateIcons(Output& out) {
    if (!out.Wants("sprites")) return;
    for (const char* t : {"brush", "chisel", "hammer", "pick"})
        for (int broken = 0; broken < 2; ++broken) {
            Image img(128, 128);
            Tool(img, t, broken == 1);
            // Each tool yields two files, such as tool_brush.png and tool_brush_broken.png.
            out.Png(std::string("sprites/tools/tool_") + t + (broken ? "_broken" : "") + ".png", img, "tool_icon");
        }
    // The first item becomes the file name, so it must be unique. A painter may serve several
    // names, as Crew does for quest_crew and tab_crews; lambdas supply position and size to shapes
    // that need them.
    const std::vector<std::pair<const char*, Painter>> icons = {
        {"coin", [](Image& i) { CoinShape(i, vec2(64, 64), 50); }},
        {"amber", [](Image& i) { AmberShape(i, vec2(64, 66), 104); }},
        {"clock", Clock},
        {"lock", Lock},
        {"check", Check},
        {"ability_restore", Restore},
        {"booster_iron_grip", IronGrip},
        {"booster_heavy_hand", HeavyHand},
        {"booster_gold_rush", GoldRush},
        {"booster_toolkit", Toolkit},
        {"pickup_coin_pouch", Pouch},
        {"pickup_amber_shard", Shard},
        {"quest_dig", Shovel},
        {"quest_museum", Museum},
        {"quest_master", Master},
        {"quest_crew", Crew},
        {"quest_map", MapIcon},
        {"quest_tool", Wrench},
        {"quest_amber", [](Image& i) { AmberShape(i, vec2(64, 66), 96); }},
        {"tab_map", MapIcon},
        {"tab_museum", Ammonite},
        {"tab_workshop", Workshop},
        {"tab_crews", Crew},
        {"tab_journal", Journal},
        {"tab_storage", Storage},
        {"settings", Gear},
    };
    for (const auto& [name, paint] : icons) {
        // A new image per icon keeps one painter's shapes out of the next sprite.
        Image img(128, 128);
        paint(img);
        out.Png(std::string("sprites/icons/") + name + ".png", img, "icon");
    }
}

} // namespace ContentGen
