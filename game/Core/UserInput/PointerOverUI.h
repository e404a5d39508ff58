#pragma once

namespace Korvath::UserInput {

// Whether the pointer the cursor follows (the mouse, or the touches while a finger drives it) is over an
// interface element, as the current event system last routed it; false without an event system.
bool IsPointerOverUI();
}  // namespace Korvath::UserInput
