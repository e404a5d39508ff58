#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Core/Component.h"

namespace Engine {

enum class SplineType { CatmullRom, Bezier, Linear };

// A knot in the spline's own space; tangents are offsets from the position (used by Bezier splines).
struct BezierKnot {
    glm::vec3 Position{0};
    glm::vec3 TangentIn{0};
    glm::vec3 TangentOut{0};

    template <class V>
    void Reflect(V& v) {
        v("Position", Position);
        v("TangentIn", TangentIn);
        v("TangentOut", TangentOut);
    }
};

// A curve through its knots. The normalised parameter runs by length: 0.5 is half-way along the curve.
// A value type; the length table is rebuilt lazily after edits.
class Spline {
public:
    Spline() = default;
    Spline(std::vector<BezierKnot> knots, SplineType type = SplineType::CatmullRom, bool closed = false);

    int Count() const { return static_cast<int>(_knots.size()); }
    const BezierKnot& Knot(int index) const { return _knots.at(index); }
    const std::vector<BezierKnot>& Knots() const { return _knots; }
    void Add(const BezierKnot& knot);
    void Add(const glm::vec3& position) { Add(BezierKnot{position, {}, {}}); }
    void SetKnot(int index, const BezierKnot& knot);
    void RemoveAt(int index);
    void Clear();

    SplineType Type() const { return _type; }
    void SetType(SplineType type);
    bool Closed() const { return _closed; }
    void SetClosed(bool closed);

    // Segments between knots (a closed spline has one more, back to the first knot).
    int CurveCount() const;
    float GetLength() const;
    // The point at a normalised parameter, clamped to [0, 1]; an empty spline gives the origin.
    glm::vec3 EvaluatePosition(float t) const;
    // The direction of travel there (not normalised).
    glm::vec3 EvaluateTangent(float t) const;
    // A point of one segment at its own parameter.
    glm::vec3 EvaluateCurve(int curve, float t) const;

    template <class V>
    void Reflect(V& v) {
        v("Knots", _knots);
        v("Type", _type);
        v("Closed", _closed);
        _lengths.clear();
    }

private:
    struct Controls {
        glm::vec3 p0, p1, p2, p3;
    };
    Controls CurveControls(int curve) const;
    void Rebuild() const;
    // Curve index and its own parameter at a normalised parameter.
    void Locate(float t, int& curve, float& local) const;

    std::vector<BezierKnot> _knots;
    SplineType _type = SplineType::CatmullRom;
    bool _closed = false;
    // Cumulative length at each sample, Samples per curve.
    mutable std::vector<float> _lengths;
};

// A spline placed in the scene: its knots are in this object's space.
class SplineContainer : public Component {
public:
    Spline& GetSpline() { return _spline; }
    const Spline& GetSpline() const { return _spline; }
    // World-space point at a normalised parameter.
    glm::vec3 EvaluatePosition(float t) const;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "SplineContainer"; }

private:
    Spline _spline;
};
}  // namespace Engine
