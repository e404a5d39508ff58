/*
 * Computes easing curves and converts them to and from their names. Evaluate splits the enum value
 * into a curve family and a direction, and Shape derives the out and in-out forms from the
 * family's single "in" formula. The order of the enum therefore matters both to that arithmetic
 * and to the name table.
 */
#include "engine/Animation/Ease.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {
constexpr float Pi = 3.14159265358979f;
constexpr float BackOvershoot = 1.70158f;

// Four parabolas of equal curvature that meet at height 1. At t = 2 / d the second gives 0.25 +
// 0.75 = 1, and the third starts from 1 there too, so changing one constant alone would open a
// jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Applies an "in" curve as in, out or in-out.
template <class F>
float Shape(F in, int kind, float t) {
    // Out is the "in" curve turned half round, and in-out joins a half-size copy of each at 0.5.
    // For the quadratic, in-out gives 0.5 * 0.5 / 2 = 0.125 at 0.25 and 0.875 at 0.75.
    switch (kind) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

// Indexed by the enum value, so the order must match Ease exactly.
constexpr std::array<std::string_view, 31> Names = {
    "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",    "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",    "OutBack",    "InOutBack",    "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce", "InOutBounce"};
}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // Linear is removed first, leaving groups of three. OutCubic has value 8, so index is 7,
    // family 2 and kind 1.
    int index = static_cast<int>(ease) - 1;
    int family = index / 3;
    int kind = index % 3;
    switch (family) {
        case 0: return Shape([](float x) { return 1 - std::cos(x * Pi / 2); }, kind, t);
        case 1: return Shape([](float x) { return x * x; }, kind, t);
        case 2: return Shape([](float x) { return x * x * x; }, kind, t);
        case 3: return Shape([](float x) { return x * x * x * x; }, kind, t);
        case 4: return Shape([](float x) { return x * x * x * x * x; }, kind, t);
        case 5: return Shape([](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); }, kind, t);
        case 6: return Shape([](float x) { return 1 - std::sqrt(1 - x * x); }, kind, t);
        case 7:
            // Dips to about -0.1 near x = 0.42 before rising to 1.
            return Shape([](float x) { return x * x * ((BackOvershoot + 1) * x - BackOvershoot); }, kind, t);
        case 8:
            return Shape(
                [](float x) {
                    if (x <= 0 || x >= 1) return x;
                    return -std::pow(2.0f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * (2 * Pi / 3));
                },
                kind, t);
        default: return Shape([](float x) { return 1 - OutBounce(1 - x); }, kind, t);
    }
}

std::string_view ToString(Ease ease) { return Names[static_cast<size_t>(ease)]; }

// Needs an exact, case-sensitive match and returns nullopt for any other text.
std::optional<Ease> ParseEase(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}
}  // namespace Engine
