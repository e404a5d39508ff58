#pragma once

#include <glm/vec2.hpp>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Input/InputAction.h"
#include "engine/Render/Camera.h"
#include "game/View/LookableObjectSystem/LookableObjectSelector.h"

namespace Korvath::LookableObjectSystem {

// Taps on inspectable objects: at the release of a single-finger press, a ray from `_camera` through the
// pointer; a hit on an object with a LookableObject selects it. The release is handled in the update
// after the interface has routed it, and a release over the interface is ignored, so the close control
// that sits over an object never reopens the view it just closed.
class LookInput final : public Engine::Component {
public:
    LookInput();

    Engine::InputAction& Click() { return _click; }
    Engine::InputAction& Position() { return _position; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "LookInput"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Released();
    void Look(glm::vec2 screenPosition);

    Engine::Ref<Engine::Camera> _camera;
    Engine::InputAction _click;
    Engine::InputAction _position;
    Engine::Ref<LookableObjectSelector> _selector;
    Engine::Ref<Engine::Component> _raycaster;
    bool _released = false;
    glm::vec2 _releasePosition{0};
    Engine::Connection _releaseConnection;
};
}  // namespace Korvath::LookableObjectSystem
