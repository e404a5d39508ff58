#pragma once

#include <glm/vec3.hpp>

#include "engine/Core/Component.h"
#include "engine/Data/Reflector.h"
#include "libs/QuovarExtentions/Range.h"

namespace QuovarExtentions::Random {

// The editor fields that RandomRotate and RandomScale share: which axes to draw, and a range per axis.
class RandomAxes : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override {
        Component::Reflect(r);
        r("RandomX", RandomX)("RandomY", RandomY)("RandomZ", RandomZ)("X", X)("Y", Y)("Z", Z);
    }

    bool RandomX = false;
    bool RandomY = false;
    bool RandomZ = false;
    Range X;
    Range Y;
    Range Z;

protected:
    explicit RandomAxes(Range defaultRange) : X(defaultRange), Y(defaultRange), Z(defaultRange) {}

    // The chosen components replaced by draws, x first, then y, then z. All three land on one vector that
    // is written once, so reading Euler angles back between the axes cannot bend the ones already drawn.
    glm::vec3 DrawAxes(glm::vec3 value) const {
        if (RandomX) value.x = X.RandomValue();
        if (RandomY) value.y = Y.RandomValue();
        if (RandomZ) value.z = Z.RandomValue();
        return value;
    }
    bool AnyAxis() const { return RandomX || RandomY || RandomZ; }
};
}  // namespace QuovarExtentions::Random
