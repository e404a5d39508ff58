/*
 * Draws antialiased vector shapes into a float RGBA image and encodes the result as PNG. A shape
 * is a distance function plus a bounding rectangle; combinators wrap the functions of their inputs
 * in a new one, and Image::Fill samples the final function at pixel centres near that rectangle.
 * The bounds must therefore enclose the shape, or parts of it go undrawn. Colours are not
 * premultiplied, so blending and averaging weight them by alpha and divide by the total
 * afterwards.
 */
#include "tools/ContentGen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>
#include <stb_image_write.h>

namespace ContentGen {

// Takes 0xRRGGBB and ignores higher bits: 0xF2B632 gives 242/255, 182/255 and 50/255, about 0.95,
// 0.71 and 0.20.
Color Hex(unsigned rgb, float alpha) {
    return Color(static_cast<float>((rgb >> 16) & 255u) / 255.0f, static_cast<float>((rgb >> 8) & 255u) / 255.0f,
                 static_cast<float>(rgb & 255u) / 255.0f, alpha);
}

// Clamping t holds the end colours outside 0 to 1, which Gradient relies on for points beyond its
// two ends.
Color Mix(Color a, Color b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// A channel of 0.5 becomes 0.59 at factor 1.18 and 0.41 at 0.82. Factors from 2 up give white, 0
// or less gives black, and alpha is kept.
Color Shade(Color c, float f) {
    if (f >= 1.0f) return Color(glm::vec3(c) + (glm::vec3(1.0f) - glm::vec3(c)) * std::min(f - 1.0f, 1.0f), c.a);
    return Color(glm::vec3(c) * std::max(f, 0.0f), c.a);
}

namespace Shapes {

Shape Circle(glm::vec2 c, float r) {
    return {[c, r](glm::vec2 p) { return glm::length(p - c) - r; }, c - r, c + r};
}

Shape Ellipse(glm::vec2 c, glm::vec2 radii) {
    // Scaled-circle approximation, corrected by the gradient so edges stay one pixel wide.
    return {[c, radii](glm::vec2 p) {
                // In scaled space the edge lies at k = 1. With radii (20, 10) and a point 22 right
                // of the centre, k is 1.1 and g is 0.055, so the result is 2 pixels.
                const glm::vec2 q = (p - c) / radii;
                const float k = glm::length(q);
                const float g = glm::length(q / radii);
                // At the centre the gradient vanishes, so the smaller radius stands in as the
                // depth.
                return g > 1e-6f ? (k - 1.0f) * k / g : -std::min(radii.x, radii.y);
            },
            c - radii, c + radii};
}

Shape Box(glm::vec2 c, glm::vec2 half, float round, float angle) {
    const float cs = std::cos(angle), sn = std::sin(angle);
    // Half the diagonal bounds the box at whatever angle it is turned.
    const float ext = glm::length(half);
    return {[=](glm::vec2 p) {
                glm::vec2 d = p - c;
                // Turns the point by the negative angle, so the rest can treat the box as
                // axis-aligned.
                d = glm::vec2(cs * d.x + sn * d.y, -sn * d.x + cs * d.y);
                // The core shrinks by `round` and the final subtraction grows it back, so rounding
                // keeps the outer size. `round` should not exceed the smaller half extent.
                const glm::vec2 q = glm::abs(d) - half + round;
                return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round;
            },
            c - ext, c + ext};
}

Shape Segment(glm::vec2 a, glm::vec2 b, float radius) {
    return {[=](glm::vec2 p) {
                const glm::vec2 pa = p - a, ba = b - a;
                // The clamp gives round ends, and the small floor turns a segment with a equal to
                // b into a circle.
                const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
                return glm::length(pa - ba * h) - radius;
            },
            glm::min(a, b) - radius, glm::max(a, b) + radius};
}

Shape Ring(glm::vec2 c, float r, float halfWidth) {
    return {[=](glm::vec2 p) { return std::fabs(glm::length(p - c) - r) - halfWidth; }, c - r - halfWidth,
            c + r + halfWidth};
}

// Accepts either winding and concave outlines. It needs at least one point, and neighbouring
// points must differ because the squared edge length is a divisor. `round` grows the outline
// outwards.
Shape Polygon(std::vector<glm::vec2> pts, float round) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec2 p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Copies of the returned function share one vertex list instead of duplicating it.
    auto shared = std::make_shared<std::vector<glm::vec2>>(std::move(pts));
    return {[shared, round](glm::vec2 p) {
                const auto& v = *shared;
                // d holds the squared distance, so a single square root at the end is enough.
                float d = glm::dot(p - v[0], p - v[0]);
                float s = 1.0f;
                for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                    const glm::vec2 e = v[j] - v[i], w = p - v[i];
                    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
                    d = std::min(d, glm::dot(b, b));
                    // Counts edge crossings to find the sign. Pairing >= with < makes a vertex at
                    // the point's height count for one of its two edges, not both.
                    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d) - round;
            },
            lo - round, hi + round};
}

Shape Star(glm::vec2 c, float outer, float inner, int points, float angle, float round) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a = angle + 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
        // Polygon adds `round` back outwards, so the tips still reach `outer`. Angle 0 puts the
        // first tip at the top, as y runs downwards.
        const float r = (i % 2 == 0 ? outer : inner) - round;
        pts.push_back(c + r * glm::vec2(std::sin(a), -std::cos(a)));
    }
    return Polygon(std::move(pts), round);
}

Shape Union(Shape a, Shape b) {
    auto da = a.distance, db = b.distance;
    return {[da, db](glm::vec2 p) { return std::min(da(p), db(p)); }, glm::min(a.lo, b.lo), glm::max(a.hi, b.hi)};
}

Shape Subtract(Shape a, Shape b) {
    auto da = a.distance, db = b.distance;
    // Negating the second distance swaps its inside and outside. Cutting cannot enlarge the first
    // shape, so its bounds still hold.
    return {[da, db](glm::vec2 p) { return std::max(da(p), -db(p)); }, a.lo, a.hi};
}

Shape Intersect(Shape a, Shape b) {
    auto da = a.distance, db = b.distance;
    return {[da, db](glm::vec2 p) { return std::max(da(p), db(p)); }, glm::max(a.lo, b.lo), glm::min(a.hi, b.hi)};
}

Shape Grow(Shape a, float by) {
    auto da = a.distance;
    // Shrinking leaves the bounds as they were; they are then loose but still enclose the shape.
    return {[da, by](glm::vec2 p) { return da(p) - by; }, a.lo - std::max(by, 0.0f), a.hi + std::max(by, 0.0f)};
}

} // namespace Shapes

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {}

// Clips to the image, so callers may draw past its borders. Half-opaque white over half-opaque
// black gives alpha 0.75 and grey 0.5 / 0.75, about 0.67.
void Image::Blend(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a <= 0.0f) return;
    Color& d = At(x, y);
    const float a = c.a + d.a * (1.0f - c.a);
    if (a <= 1e-6f) return;
    const glm::vec3 rgb = (glm::vec3(c) * c.a + glm::vec3(d) * d.a * (1.0f - c.a)) / a;
    d = Color(rgb, a);
}

void Image::Fill(const Shape& shape, const std::function<Color(glm::vec2)>& paint) {
    // Two spare pixels on each side leave room for the soft edge, and the clamps keep even
    // unbounded shapes inside the image.
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.lo.x)) - 2);
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.lo.y)) - 2);
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(shape.hi.x)) + 2);
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(shape.hi.y)) + 2);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Coverage is half on the edge itself, full from half a pixel inside and zero from
            // half a pixel outside.
            const float cover = std::clamp(0.5f - shape.distance(p), 0.0f, 1.0f);
            if (cover <= 0.0f) continue;
            Color c = paint(p);
            c.a *= cover;
            Blend(x, y, c);
        }
}

void Image::Fill(const Shape& shape, Color color) {
    Fill(shape, [color](glm::vec2) { return color; });
}

void Image::FillOutlined(const Shape& shape, Color fill, Color line, float outline) {
    // The grown copy goes first, so the fill covers its middle and the line shows only outside the
    // shape.
    Fill(Shapes::Grow(shape, outline), line);
    Fill(shape, fill);
}

void Image::Draw(const Image& src, int ox, int oy) {
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x) Blend(ox + x, oy + y, src.At(x, y));
}

// The sizes divide as integers, so leftover columns and rows are dropped: width 10 at factor 3
// gives 3 pixels from the first 9.
Image Image::Downsample(int f) const {
    Image out(width_ / f, height_ / f);
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x) {
            glm::vec3 rgb(0.0f);
            float a = 0.0f;
            for (int j = 0; j < f; ++j)
                for (int i = 0; i < f; ++i) {
                    const Color& c = At(x * f + i, y * f + j);
                    // Weighting by alpha keeps transparent pixels from darkening edges: one opaque
                    // red pixel among four gives pure red at alpha 0.25.
                    rgb += glm::vec3(c) * c.a;
                    a += c.a;
                }
            out.At(x, y) = a > 0.0f ? Color(rgb / a, a / static_cast<float>(f * f)) : Color(0.0f);
        }
    return out;
}

Image Image::Resized(int w, int h) const {
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Shrinking 10 pixels to 4 reads the ranges 0-2, 2-5, 5-7 and 7-10, without gaps. The
            // max guarantees one source pixel when enlarging.
            const int sx0 = x * width_ / w, sx1 = std::max(sx0 + 1, (x + 1) * width_ / w);
            const int sy0 = y * height_ / h, sy1 = std::max(sy0 + 1, (y + 1) * height_ / h);
            glm::vec3 rgb(0.0f);
            float a = 0.0f, n = 0.0f;
            for (int j = sy0; j < sy1; ++j)
                for (int i = sx0; i < sx1; ++i) {
                    const Color& c = At(i, j);
                    rgb += glm::vec3(c) * c.a;
                    a += c.a;
                    n += 1.0f;
                }
            out.At(x, y) = a > 0.0f ? Color(rgb / a, a / n) : Color(0.0f);
        }
    return out;
}

void Image::OutlineAlpha(Color line, float width) {
    const int r = static_cast<int>(std::ceil(width)) + 1;
    // The outline goes to a separate image because the loop still reads the original alpha around
    // later pixels.
    Image under(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float best = 0.0f;
            for (int j = -r; j <= r; ++j)
                for (int i = -r; i <= r; ++i) {
                    const int sx = x + i, sy = y + j;
                    if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
                    const float d = std::sqrt(static_cast<float>(i * i + j * j));
                    // For width 2 the weight is 1 up to distance 1.5, one half at 2 and zero from
                    // 2.5.
                    const float w = std::clamp(width + 0.5f - d, 0.0f, 1.0f);
                    best = std::max(best, At(sx, sy).a * w);
                }
            under.At(x, y) = Color(glm::vec3(line), line.a * best);
        }
    under.Draw(*this, 0, 0);
    *this = std::move(under);
}

void Image::DropShadow(glm::vec2 offset, float blur, float opacity) {
    const int r = static_cast<int>(std::ceil(blur));
    Image shadow(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float sum = 0.0f, n = 0.0f;
            // Sampling every second pixel saves work: blur 5 takes 6 by 6 samples instead of 11 by
            // 11.
            for (int j = -r; j <= r; j += 2)
                for (int i = -r; i <= r; i += 2) {
                    const int sx = x - static_cast<int>(offset.x) + i, sy = y - static_cast<int>(offset.y) + j;
                    // Samples beyond the border count as transparent, so the shadow fades there; n
                    // is also at least 1 for a blur of 0.
                    n += 1.0f;
                    if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
                    sum += At(sx, sy).a;
                }
            shadow.At(x, y) = Color(0.0f, 0.0f, 0.0f, opacity * sum / n);
        }
    shadow.Draw(*this, 0, 0);
    *this = std::move(shadow);
}

std::vector<unsigned char> Image::Rgba8() const {
    std::vector<unsigned char> out(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            // Clamping comes before the cast because a value over 255 does not fit the byte.
            const float v = std::clamp(pixels_[i][k], 0.0f, 1.0f);
            out[i * 4 + static_cast<size_t>(k)] = static_cast<unsigned char>(std::lround(v * 255.0f));
        }
    // Fully transparent pixels carry no colour, which keeps files small and byte-stable.
    for (size_t i = 0; i < pixels_.size(); ++i)
        if (out[i * 4 + 3] == 0) out[i * 4] = out[i * 4 + 1] = out[i * 4 + 2] = 0;
    return out;
}

bool Image::SavePng(const std::string& path) const {
    const std::vector<unsigned char> data = Rgba8();
    // Rows are packed without padding, hence the stride of four bytes per pixel. stb reports
    // failure as 0.
    return stbi_write_png(path.c_str(), width_, height_, 4, data.data(), width_ * 4) != 0;
}

std::function<Color(glm::vec2)> Gradient(glm::vec2 a, glm::vec2 b, Color ca, Color cb) {
    const glm::vec2 d = b - a;
    // The floor covers a equal to b, where t becomes 0 and the result is ca. From y 10 to y 30, a
    // point at 15 gets t = 100 / 400 = 0.25.
    const float len2 = std::max(glm::dot(d, d), 1e-6f);
    return [=](glm::vec2 p) { return Mix(ca, cb, glm::dot(p - a, d) / len2); };
}

} // namespace ContentGen
