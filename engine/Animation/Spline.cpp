/*
 * Evaluates a curve through knots by turning each segment, whatever the spline type, into four
 * cubic Bezier control points. A normalised parameter first goes through Locate, which searches a
 * table of cumulative chord lengths for the segment and the parameter within it. The edits here
 * empty that table and the next length query rebuilds it, so a new mutator must clear it too.
 * SplineContainer applies the object's transform on top.
 */
#include "engine/Animation/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Transform.h"
#include "engine/Data/Reflector.h"

namespace Engine {
namespace {
// Chords measured per curve; more of them follow tight bends better but lengthen the table.
constexpr int Samples = 32;

glm::vec3 Bezier(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}
}  // namespace

Spline::Spline(std::vector<BezierKnot> knots, SplineType type, bool closed)
    : _knots(std::move(knots)), _type(type), _closed(closed) {}

void Spline::Add(const BezierKnot& knot) {
    _knots.push_back(knot);
    _lengths.clear();
}

void Spline::SetKnot(int index, const BezierKnot& knot) {
    _knots.at(index) = knot;
    _lengths.clear();
}

void Spline::RemoveAt(int index) {
    _knots.erase(_knots.begin() + index);
    _lengths.clear();
}

void Spline::Clear() {
    _knots.clear();
    _lengths.clear();
}

void Spline::SetType(SplineType type) {
    _type = type;
    _lengths.clear();
}

void Spline::SetClosed(bool closed) {
    _closed = closed;
    _lengths.clear();
}

int Spline::CurveCount() const {
    int n = Count();
    if (n < 2) return 0;
    return _closed ? n : n - 1;
}

Spline::Controls Spline::CurveControls(int curve) const {
    int n = Count();
    auto at = [&](int i) -> const glm::vec3& {
        // Adding n keeps the remainder positive: with 4 knots, index -1 becomes 3 and index 4
        // becomes 0.
        if (_closed) return _knots[((i % n) + n) % n].Position;
        return _knots[std::clamp(i, 0, n - 1)].Position;
    };
    const glm::vec3& a = at(curve);
    const glm::vec3& b = at(curve + 1);
    switch (_type) {
        // Inner points at the thirds make the cubic run straight at constant speed.
        case SplineType::Linear: return {a, a + (b - a) / 3.0f, a + (b - a) * (2.0f / 3.0f), b};
        case SplineType::Bezier: {
            const BezierKnot& ka = _knots[curve % n];
            const BezierKnot& kb = _knots[(curve + 1) % n];
            return {a, a + ka.TangentOut, b + kb.TangentIn, b};
        }
        default: {
            // Uniform Catmull-Rom as a Bezier segment; open ends repeat their end knot.
            const glm::vec3& before = at(curve - 1);
            const glm::vec3& after = at(curve + 2);
            return {a, a + (b - before) / 6.0f, b - (after - a) / 6.0f, b};
        }
    }
}

glm::vec3 Spline::EvaluateCurve(int curve, float t) const {
    if (Count() == 0) return glm::vec3(0);
    if (CurveCount() == 0) return _knots[0].Position;
    Controls c = CurveControls(std::clamp(curve, 0, CurveCount() - 1));
    return Bezier(c.p0, c.p1, c.p2, c.p3, std::clamp(t, 0.0f, 1.0f));
}

void Spline::Rebuild() const {
    int curves = CurveCount();
    // Neighbouring curves share their boundary entry: 3 open knots give 2 curves and 65 entries,
    // with the first curve's length in entry 32.
    _lengths.assign(static_cast<size_t>(curves * Samples + 1), 0.0f);
    float total = 0;
    for (int c = 0; c < curves; ++c) {
        glm::vec3 previous = EvaluateCurve(c, 0);
        for (int s = 1; s <= Samples; ++s) {
            glm::vec3 point = EvaluateCurve(c, static_cast<float>(s) / Samples);
            total += glm::length(point - previous);
            previous = point;
            _lengths[static_cast<size_t>(c * Samples + s)] = total;
        }
    }
}

float Spline::GetLength() const {
    if (CurveCount() == 0) return 0;
    if (_lengths.empty()) Rebuild();
    return _lengths.back();
}

// Needs at least one curve, which both evaluating callers check first, or curves - 1 would be
// negative.
void Spline::Locate(float t, int& curve, float& local) const {
    int curves = CurveCount();
    float total = GetLength();
    t = std::clamp(t, 0.0f, 1.0f);
    if (total <= 0) {
        // All knots in one place: fall back to even spacing by curve.
        float scaled = t * static_cast<float>(curves);
        curve = std::min(static_cast<int>(scaled), curves - 1);
        local = scaled - static_cast<float>(curve);
        return;
    }
    float distance = t * total;
    auto it = std::lower_bound(_lengths.begin(), _lengths.end(), distance);
    // Index 0 has no entry before it, so a distance of 0 uses the first chord.
    size_t index = std::clamp<size_t>(static_cast<size_t>(it - _lengths.begin()), 1, _lengths.size() - 1);
    float before = _lengths[index - 1], after = _lengths[index];
    float fraction = after > before ? (distance - before) / (after - before) : 0.0f;
    float sample = static_cast<float>(index - 1) + fraction;
    // With 2 curves, sample 48 gives curve 1 and local 0.5. At t = 1 the sample is 64, one curve
    // too far; the minimum keeps curve 1 and local becomes 1.
    curve = std::min(static_cast<int>(sample / Samples), curves - 1);
    local = std::clamp(sample / Samples - static_cast<float>(curve), 0.0f, 1.0f);
}

glm::vec3 Spline::EvaluatePosition(float t) const {
    if (CurveCount() == 0) return Count() == 0 ? glm::vec3(0) : _knots[0].Position;
    int curve = 0;
    float local = 0;
    Locate(t, curve, local);
    return EvaluateCurve(curve, local);
}

glm::vec3 Spline::EvaluateTangent(float t) const {
    if (CurveCount() == 0) return glm::vec3(0);
    int curve = 0;
    float local = 0;
    Locate(t, curve, local);
    Controls c = CurveControls(curve);
    float u = 1 - local;
    // The derivative of the cubic by its own parameter, so its length varies along the curve; it
    // is zero at the start of a Bezier segment whose TangentOut is zero.
    return 3 * u * u * (c.p1 - c.p0) + 6 * u * local * (c.p2 - c.p1) + 3 * local * local * (c.p3 - c.p2);
}

void SplineContainer::Reflect(Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_spline", _spline);
}

glm::vec3 SplineContainer::EvaluatePosition(float t) const {
    // The parameter is resolved by length in the spline's own space, before the transform.
    return GetTransform().TransformPoint(_spline.EvaluatePosition(t));
}
}  // namespace Engine
