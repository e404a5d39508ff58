/*
 * Draws an image as overlay geometry: one stretched or aspect-fitted quad, a nine-part sliced
 * frame, or a partial fill. Populate sets the texture before it picks a path, because the sliced
 * and filled helpers only add shapes. Fills are worked out in a unit square with y up, and each
 * point is mapped to both the rect and the sprite's UVs, so a fill uncovers the picture instead of
 * squeezing it.
 */
#include "engine/UI/Image.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/Render/RenderCodecs.h"

namespace Engine {
namespace {
// Where a ray from c (inside or on the unit square) at the angle leaves the square.
glm::vec2 BoundaryPoint(glm::vec2 c, float angle) {
    glm::vec2 d(std::cos(angle), std::sin(angle));
    float t = 1e9f;
    // Each test gives the distance to a side the ray heads towards, and the nearest wins: from
    // (0.5, 0.5) at angle 0, t is 0.5 and the exit is (1, 0.5). Components close to zero are
    // skipped, since from a corner a rounding error of the wrong sign would give t = 0 and
    // collapse the ray.
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return glm::clamp(c + d * t, glm::vec2(0), glm::vec2(1));
}
}  // namespace

// Returns a fan in the unit square: the centre, the point where the sweep starts, the corners it
// passes, and the point where it ends. Half a counter-clockwise turn from the bottom gives (0.5,
// 0.5), (0.5, 0), (1, 0), (1, 1), (0.5, 1).
std::vector<glm::vec2> Image::RadialPolygon(FillMethod method, int origin, float amount, bool clockwise) {
    const float pi = glm::pi<float>(), deg = pi / 180.0f;
    glm::vec2 centre;
    float sweep, inward;
    // The second modulo brings negative origins into 0 to 3 as well, so -1 becomes 3 and the
    // tables below are never read out of range.
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial90) {
        static const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // Degrees of the middle of the sweep, pointing from the corner into the square, in the
        // order bottom-left, top-left, top-right, bottom-right.
        static const float inwards[4] = {45, -45, -135, 135};
        centre = corners[origin];
        inward = inwards[origin];
        sweep = 90;
    } else if (method == FillMethod::Radial180) {
        static const glm::vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float inwards[4] = {90, 0, -90, 180};
        centre = edges[origin];
        inward = inwards[origin];
        sweep = 180;
    } else {
        // Start directions from the centre: bottom, right, top, left.
        static const float starts[4] = {-90, 0, 90, 180};
        centre = {0.5f, 0.5f};
        // Half a turn away from the wanted start, because the common step below takes half the
        // sweep off again: from the bottom counter-clockwise, 90 - 180 is back at -90.
        inward = starts[origin] + (clockwise ? -180.0f : 180.0f);
        sweep = 360;
    }
    float direction = clockwise ? -1.0f : 1.0f;
    // Backs up half the sweep from its middle. For the bottom-left corner clockwise, 45 + 45 = 90,
    // so the fill begins straight up and turns towards the right.
    float start = inward - direction * sweep * 0.5f;
    float total = sweep * std::clamp(amount, 0.0f, 1.0f);
    std::vector<glm::vec2> polygon{centre, BoundaryPoint(centre, start * deg)};
    // Corners swept past become vertices, in sweep order.
    std::vector<std::pair<float, glm::vec2>> passed;
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        glm::vec2 d = corner - centre;
        // With Radial90 the centre is itself a corner and has no direction.
        if (glm::length(d) < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) / deg;
        // Degrees from the start to this corner in the sweep's direction. fmod keeps the sign of
        // its input, so 720 is added to make it positive first.
        float along = std::fmod(direction * (a - start) + 720.0f, 360.0f);
        // Corners that coincide with the start or end point are left out, as they would only add
        // triangles without area.
        if (along > 1e-4f && along < total - 1e-4f) passed.emplace_back(along, corner);
    }
    std::sort(passed.begin(), passed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& p : passed) polygon.push_back(p.second);
    polygon.push_back(BoundaryPoint(centre, (start + direction * total) * deg));
    return polygon;
}

float Image::GetPreferredWidth() { return _sprite ? _sprite->GetRect().width / _pixelsPerUnitMultiplier : 0; }
float Image::GetPreferredHeight() { return _sprite ? _sprite->GetRect().height / _pixelsPerUnitMultiplier : 0; }

void Image::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r("sprite", _sprite)("imageType", _type)("fillMethod", _fillMethod)("fillOrigin", _fillOrigin);
    r("fillAmount", _fillAmount)("fillClockwise", _fillClockwise)("preserveAspect", _preserveAspect);
    r("fillCenter", _fillCenter)("pixelsPerUnitMultiplier", _pixelsPerUnitMultiplier);
    // Data gets the setters' limits.
    SetFillAmount(_fillAmount);
    SetPixelsPerUnitMultiplier(_pixelsPerUnitMultiplier);
}

void Image::Populate(UiVertexSink& sink, const RectTransform::Rect& rect) {
    sink.SetTexture(_sprite ? _sprite->GetTexture().get() : nullptr);
    glm::vec4 uv = _sprite ? _sprite->UvRect() : glm::vec4(0, 0, 1, 1);
    // A sliced image without a border falls through to the plain quad. Both early returns come
    // before the aspect fit, so preserveAspect has no effect on bordered sliced or filled images.
    if (_type == Type::Sliced && _sprite && _sprite->GetBorder() != glm::vec4(0)) return PopulateSliced(sink, rect, uv);
    if (_type == Type::Filled) return PopulateFilled(sink, rect, uv);
    glm::vec2 min = rect.Min(), max = rect.Max();
    if (_preserveAspect && _sprite && _sprite->GetRect().height > 0 && rect.height > 0) {
        float spriteAspect = _sprite->GetRect().width / _sprite->GetRect().height;
        glm::vec2 size = rect.Size();
        // Shrinks the side that is too long: a square sprite in a 200 by 100 rect becomes 100 by
        // 100, and a pivot of 0.5 then leaves 50 free on either side.
        if (size.x / size.y > spriteAspect) size.x = size.y * spriteAspect; else size.y = size.x / spriteAspect;
        glm::vec2 pivot = GetRectTransform().GetPivot();
        min = rect.Min() + (rect.Size() - size) * pivot;
        max = min + size;
    }
    sink.Rect(min, max, uv, _color);
}

void Image::PopulateSliced(UiVertexSink& sink, const RectTransform::Rect& rect, const glm::vec4& uv) {
    const Sprite& sprite = *_sprite;
    glm::vec4 border = sprite.GetBorder();  // left, bottom, right, top in sprite pixels
    // 100 pixels per unit is neutral: a sprite at 200 with a multiplier of 1 draws a 10-pixel
    // border 5 units wide.
    float pixelsPerUnit = sprite.PixelsPerUnit() / 100.0f * _pixelsPerUnitMultiplier;
    glm::vec4 local = border / pixelsPerUnit;
    // Borders wider than the rect shrink together so the corners still meet.
    float sx = local.x + local.z > rect.width && local.x + local.z > 0 ? rect.width / (local.x + local.z) : 1.0f;
    float sy = local.y + local.w > rect.height && local.y + local.w > 0 ? rect.height / (local.y + local.w) : 1.0f;
    // Left and right borders of 30 in a rect 40 wide are scaled by 40 / 60 to 20 each. The axes
    // shrink independently.
    local *= glm::vec4(sx, sy, sx, sy);
    float xs[4] = {rect.x, rect.x + local.x, rect.x + rect.width - local.z, rect.x + rect.width};
    float ys[4] = {rect.y, rect.y + local.y, rect.y + rect.height - local.w, rect.y + rect.height};
    glm::vec2 spriteSize(sprite.GetRect().width, sprite.GetRect().height);
    glm::vec2 uvSize(uv.z - uv.x, uv.w - uv.y);
    // The UV cuts use the border in sprite pixels before any shrinking, so a shrunk corner still
    // shows its whole artwork, only smaller.
    float us[4] = {uv.x, uv.x + uvSize.x * border.x / spriteSize.x, uv.z - uvSize.x * border.z / spriteSize.x, uv.z};
    float vs[4] = {uv.y, uv.y + uvSize.y * border.y / spriteSize.y, uv.w - uvSize.y * border.w / spriteSize.y, uv.w};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !_fillCenter) continue;
            // Drops parts without area, such as the middle column when shrunk borders take up the
            // full width or a side that has no border.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            sink.Rect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y], us[x + 1], vs[y + 1]}, _color);
        }
}

void Image::PopulateFilled(UiVertexSink& sink, const RectTransform::Rect& rect, const glm::vec4& uv) {
    if (_fillAmount <= 0) return;
    auto toLocal = [&](glm::vec2 unit) { return rect.Min() + unit * rect.Size(); };
    auto toUv = [&](glm::vec2 unit) { return glm::vec2(uv.x, uv.y) + unit * glm::vec2(uv.z - uv.x, uv.w - uv.y); };
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 lo(0), hi(1);
        // Origin 1 fills from the right or top, any other value from the left or bottom: an amount
        // of 0.25 covers 0.75 to 1 or 0 to 0.25.
        if (_fillOrigin == 1) lo[axis] = 1 - _fillAmount; else hi[axis] = _fillAmount;
        glm::vec2 a = toUv(lo), b = toUv(hi);
        sink.Rect(toLocal(lo), toLocal(hi), {a.x, a.y, b.x, b.y}, _color);
        return;
    }
    auto polygon = RadialPolygon(_fillMethod, _fillOrigin, _fillAmount, _fillClockwise);
    // Each triangle joins the centre to two neighbouring outline points, so 5 points give 3
    // triangles. All outline points are visible from the centre, so the fan also holds for fills
    // beyond half a turn, where the shape is concave.
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        const glm::vec2 pos[3] = {toLocal(polygon[0]), toLocal(polygon[i]), toLocal(polygon[i + 1])};
        const glm::vec2 uvs[3] = {toUv(polygon[0]), toUv(polygon[i]), toUv(polygon[i + 1])};
        sink.Triangle(pos, uvs, _color);
    }
}
}  // namespace Engine
