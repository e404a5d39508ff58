#include "game/Core/UserInput/PointerOverUI.h"

#include "engine/Input/Input.h"
#include "engine/UI/EventSystem.h"

namespace Korvath::UserInput {
bool IsPointerOverUI() {
    const Engine::EventSystem* eventSystem = Engine::EventSystem::Current();
    if (eventSystem == nullptr) return false;
    if (!Engine::Input::Pointer().isTouch)
        return eventSystem->IsPointerOverGameObject(Engine::EventSystem::kMousePointerId);
    // The event system answers per finger, and still for a finger in the frame it lifts.
    for (const Engine::Touch& touch : Engine::Input::Touches())
        if (eventSystem->IsPointerOverGameObject(touch.fingerId)) return true;
    return false;
}
}  // namespace Korvath::UserInput
