#pragma once

#include <glm/vec3.hpp>

#include "engine/Animation/Tween.h"
#include "engine/Core/Transform.h"

namespace View::Common::UI {

// Moves of objects that may be UI elements. A rect takes a move of its Transform into its anchored
// position at the next layout pass, but only once the layout has placed it; these place a rect that was
// never laid out (built inactive from a template or a scene) first, so the move is not lost to its
// first layout pass. Other objects are moved as they are.
struct UiPlacement {
    static void SetPosition(Engine::Transform& transform, glm::vec3 world);
    static Engine::Tween Move(Engine::Transform& transform, glm::vec3 world, float duration);
    static Engine::Tween LocalMove(Engine::Transform& transform, glm::vec3 local, float duration);
    // The world position, with the rect and the rects above it laid out first.
    static glm::vec3 Position(Engine::Transform& transform);
    // Lays a rect, and the rects above it, out where their anchors put them now; nothing for other objects.
    static void Place(Engine::Transform& transform);
};
}  // namespace View::Common::UI
