#pragma once

namespace Engine {
class GameObject;
}

namespace Korvath::Advertisement {
// True while the object goes: it or a parent is being destroyed, or its scene is being unloaded. A disable
// hook uses it to tell a closing by the player from the end of the scene.
bool IsBeingTornDown(const Engine::GameObject& gameObject);
}  // namespace Korvath::Advertisement
