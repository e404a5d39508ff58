#pragma once

#include <glm/vec2.hpp>

#include "engine/Core/Event.h"

namespace Korvath::UserInput {

// What a release was: set before OnMouseUp is raised, so every listener of the release reads the same
// answer whatever order components update in.
struct PointerRelease {
    // The press had moved past the drag threshold (a drag, not a tap).
    bool WasDrag = false;
    // The press or the release was over an interface element.
    bool OverUI = false;
    bool IsTap() const { return !WasDrag && !OverUI; }
};

// The pointer as the 3D interaction sees it: drag start, release, interruption, position and movement.
// Positions are screen pixels.
class ICursor {
public:
    virtual ~ICursor() = default;
    // A press has moved far enough to become a drag (once per press).
    virtual Engine::Event<glm::vec2>& OnMouseDown() = 0;
    // The release, with its position.
    virtual Engine::Event<glm::vec2>& OnMouseUp() = 0;
    // A second touch interrupts a drag.
    virtual Engine::Event<glm::vec2>& OnMouseInterapt() = 0;
    virtual glm::vec2 Delta() const = 0;
    virtual glm::vec2 Position() const = 0;
    virtual float Sensitivity() const = 0;
    virtual bool IsMoving() const = 0;
    // The release now being raised by OnMouseUp (or the last one); a cursor that never drags answers a tap.
    virtual PointerRelease LastRelease() const { return {}; }
};
}  // namespace Korvath::UserInput
