#pragma once

#include <glm/vec2.hpp>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Input/InputAction.h"
#include "game/Core/InteractSystem/Interacteble.h"

namespace Core::InteractSystem {

// The scene's tap detector for 2D targets: the Interacteble under the press (through the main camera and
// the 2D collider at that point) is tapped when the release lands on the same one. Holds at most one
// selected target between a press and its release.
class InteractInput final : public Engine::Component {
public:
    InteractInput();

    Engine::InputAction& PositionReference() { return _positionReference; }
    Engine::InputAction& ClickAction() { return _clickAction; }
    // The target selected by the current press, or null.
    Interacteble* Selected() const { return _interacteble.Get(); }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "InteractInput"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Select(glm::vec2 screenPosition);
    void Release(glm::vec2 screenPosition);
    // The Interacteble on the 2D collider under the screen point: `hit` tells whether any collider was there.
    Interacteble* TargetAt(glm::vec2 screenPosition, bool& hit) const;

    Engine::InputAction _positionReference;
    Engine::InputAction _clickAction;
    Engine::Ref<Interacteble> _interacteble;
    Engine::ConnectionList _connections;
};
}  // namespace Core::InteractSystem
