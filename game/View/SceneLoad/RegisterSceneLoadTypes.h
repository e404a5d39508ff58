#pragma once

namespace Korvath::UI {
// The scene-change types data files name; harmless to call again.
void RegisterSceneLoadTypes();
}  // namespace Korvath::UI
