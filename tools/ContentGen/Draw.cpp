/*
 * Paints the shared icon motifs by stacking filled shapes on an image. Sizes are fractions of the
 * given radius or height, so a motif scales as a whole, and later fills cover earlier ones.
 */
#include "tools/ContentGen/Draw.h"

#include <cmath>

namespace ContentGen {

using glm::vec2;

void Flat(Image& img, const Shape& shape, Color base) {
    // The gradient spans the shape's bounding rectangle, so small details get the full
    // light-to-dark range too.
    const float top = shape.lo.y, bottom = shape.hi.y;
    img.Fill(shape, Gradient(vec2(0.0f, top), vec2(0.0f, bottom), Shade(base, 1.18f), Shade(base, 0.82f)));
}

void Solid(Image& img, const Shape& shape, Color base, float outline) {
    // Ink lies outside the shape: a coin of radius 50 with outline 4 reaches 54.
    img.Fill(Shapes::Grow(shape, outline), kInk);
    Flat(img, shape, base);
}

void CoinShape(Image& img, vec2 c, float r) {
    Solid(img, Shapes::Circle(c, r), Hex(0xF2B632), r * 0.08f);
    Flat(img, Shapes::Ring(c, r * 0.72f, r * 0.07f), Hex(0xC98A1A));
    img.Fill(Shapes::Star(c, r * 0.42f, r * 0.2f, 5, 0.0f, r * 0.03f), Hex(0xFFE27A));
    img.Fill(Shapes::Ellipse(c + vec2(-r * 0.35f, -r * 0.45f), vec2(r * 0.22f, r * 0.12f)), Hex(0xFFFFFF, 0.55f));
}

void AmberShape(Image& img, vec2 c, float h) {
    const float w = h * 0.62f;
    const Shape drop = Shapes::Union(Shapes::Circle(c + vec2(0.0f, h * 0.12f), w * 0.5f),
                                     Shapes::Polygon({c + vec2(0.0f, -h * 0.5f), c + vec2(w * 0.47f, h * 0.02f),
                                                      c + vec2(-w * 0.47f, h * 0.02f)}));
    Solid(img, drop, Hex(0xF29A2E), h * 0.04f);
    img.Fill(Shapes::Circle(c + vec2(w * 0.1f, h * 0.2f), w * 0.28f), Hex(0xFFC85A, 0.8f));
    img.Fill(Shapes::Ellipse(c + vec2(-w * 0.18f, -h * 0.02f), vec2(w * 0.08f, h * 0.16f)), Hex(0xFFFFFF, 0.7f));
}

void GearShape(Image& img, vec2 c, float r, Color base) {
    Shape gear = Shapes::Circle(c, r * 0.74f);
    for (int i = 0; i < 8; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 8.0f;
        // Turning the box by the tooth's own angle points its long side outwards.
        gear = Shapes::Union(gear, Shapes::Box(c + r * 0.82f * vec2(std::cos(a), std::sin(a)), vec2(r * 0.2f, r * 0.16f),
                                               r * 0.04f, a));
    }
    // The ink of Solid also grows into this hole, leaving 0.3 - 0.07 = 0.23 of the radius open.
    gear = Shapes::Subtract(gear, Shapes::Circle(c, r * 0.3f));
    Solid(img, gear, base, r * 0.07f);
}

void SparkleShape(Image& img, vec2 c, float r, Color color) {
    img.Fill(Shapes::Star(c, r, r * 0.28f, 4, 0.0f, r * 0.05f), color);
}

} // namespace ContentGen
