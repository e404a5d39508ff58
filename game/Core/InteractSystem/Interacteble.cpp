/*
 * Turns a call to Interact into an event that carries a Ref to its object, and reflects that
 * event.
 */
#include "game/Core/InteractSystem/Interacteble.h"

#include "engine/Data/Reflector.h"

namespace Core::InteractSystem {
void Interacteble::Interact() {
    if (IsActiveAndEnabled()) _interacted.Invoke(Engine::Ref<Engine::GameObject>(&GetGameObject()));
}

void Interacteble::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_interacted", _interacted);
}
}  // namespace Core::InteractSystem
