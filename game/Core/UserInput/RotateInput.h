#pragma once

#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "game/Core/UserInput/ICursor.h"

namespace Korvath::UserInput {

// Turns the cursor's movement of this frame into a world-space rotation; call once per frame of a drag.
class RotateInput {
public:
    explicit RotateInput(ICursor& cursor) : _cursor(&cursor) {}
    // Rotates by (d.y * s, -(d.x * s), 0) degrees in world space; nothing once the cursor is gone.
    void Rotate(Engine::Transform& target) const;

private:
    Engine::Ref<ICursor> _cursor;
};
}  // namespace Korvath::UserInput
