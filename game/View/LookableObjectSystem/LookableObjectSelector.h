#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"

namespace Korvath::LookableObjectSystem {
class LookableObject;

// The inspect view's viewing spot: shows at most one copy of an inspectable object's template under
// `_lookableObjectPosition`; a new selection waits until the copy is deselected or destroyed. The copy
// belongs to the spot's object.
class LookableObjectSelector final : public Engine::Component {
public:
    // True when no copy is shown (none, or destroyed).
    bool CanSelect() const { return !_currentLookableObject; }
    Engine::GameObject* Current() const { return _currentLookableObject.Get(); }

    void Select(LookableObject& lookable);
    // Shows a copy of the template at the resource path; an empty path is refused with an error.
    void Select(const std::string& templatePath);
    void Deselect();

    Engine::EditorEvent<Engine::GameObject*>& SelectedObjectChanged() { return _selectedObjectChanged; }
    Engine::EditorEvent<>& ObjectDeselected() { return _objectDeselected; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "LookableObjectSelector"; }

private:
    Engine::Ref<Engine::Transform> _lookableObjectPosition;
    Engine::EditorEvent<Engine::GameObject*> _selectedObjectChanged;
    Engine::EditorEvent<> _objectDeselected;
    Engine::Ref<Engine::GameObject> _currentLookableObject;
};
}  // namespace Korvath::LookableObjectSystem
