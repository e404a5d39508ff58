#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

namespace Core::InteractSystem {

// A tappable 2D object (it needs a 2D collider); InteractInput calls Interact when a tap's press and
// release both land on it.
class Interacteble final : public Engine::Component {
public:
    Engine::EditorEvent<Engine::Ref<Engine::GameObject>>& Interacted() { return _interacted; }
    // Raises Interacted with its own object, only while active and enabled.
    void Interact();

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "Interacteble"; }

private:
    Engine::EditorEvent<Engine::Ref<Engine::GameObject>> _interacted;
};
}  // namespace Core::InteractSystem
