#pragma once

#include <string>

namespace QuovarExtentions {

// A float interval set in the editor that hands out uniform draws from the engine's global source.
// Min and Max are taken as they are: nothing checks Min <= Max.
struct Range {
    float Max = 0;
    float Min = 0;

    Range() = default;
    Range(float min, float max) : Max(max), Min(min) {}

    float Middle() const { return (Max + Min) * 0.5f; }
    // Uniform in [Min, Max], both ends included.
    float RandomValue() const;
    // Uniform over the integers from (int)Min to (int)Max, both included; the bounds truncate toward zero.
    int RandomIntValue() const;
    bool Contains(float value) const { return Min <= value && value <= Max; }

    // Every conversion is a fresh draw; explicit so that no draw happens by accident.
    explicit operator float() const { return RandomValue(); }
    explicit operator int() const { return RandomIntValue(); }
    // The text of a fresh draw, not of the bounds.
    std::string ToString() const;

    template <class V>
    void Reflect(V& v) {
        v("Max", Max);
        v("Min", Min);
    }
};
}  // namespace QuovarExtentions
