#pragma once

#include "libs/QuovarExtentions/Random/RandomAxes.h"

namespace QuovarExtentions::Random {

// Gives its object random world Euler angles (degrees, 0 to 360 by default) on the chosen axes before
// its first frame.
class RandomRotate : public RandomAxes {
public:
    RandomRotate() : RandomAxes(Range(0, 360)) {}
    std::string_view TypeName() const override { return "RandomRotate"; }

protected:
    void Start() override;
};
}  // namespace QuovarExtentions::Random
