#pragma once

#include "libs/QuovarExtentions/Random/RandomAxes.h"

namespace QuovarExtentions::Random {

// Gives its object a random local scale (0.5 to 2 by default) on the chosen axes before its first frame.
class RandomScale : public RandomAxes {
public:
    RandomScale() : RandomAxes(Range(0.5f, 2)) {}
    std::string_view TypeName() const override { return "RandomScale"; }

protected:
    void Start() override;
};
}  // namespace QuovarExtentions::Random
