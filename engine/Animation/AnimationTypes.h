#pragma once

namespace Engine {
// Registers the animation components for data files and editor events; repeated calls are harmless.
void RegisterAnimationTypes();
}  // namespace Engine
