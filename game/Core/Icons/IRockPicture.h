#pragma once

#include "engine/Core/Transform.h"

namespace View::Rock {

// What the idle animations move for a lying rock: the parent of its impostor picture. Implemented by the
// rock's impostor component, which lives until the rock is picked.
class IRockPicture {
public:
    virtual ~IRockPicture() = default;
    virtual Engine::Transform* SpriteRendererParent() const = 0;
};
}  // namespace View::Rock
