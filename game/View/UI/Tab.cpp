#include "game/View/UI/Tab.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"

namespace Korvath::UI {
void Tab::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_enabled", _enabled);
}

void Tab::Enable() {
    // A tab at the scene root has no siblings to close; it only opens.
    if (Engine::Transform* parent = GetTransform().GetParent())
        for (int i = 0; i < parent->ChildCount(); ++i) parent->GetChild(i)->GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
    _enabled.Invoke();
}
}  // namespace Korvath::UI
