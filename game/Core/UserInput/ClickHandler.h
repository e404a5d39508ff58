#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/EventSystem.h"
#include "game/Core/UserInput/IInputSend.h"

namespace Korvath::UserInput {

// A click on its 3D object through the event system: a press released within `threshold` scaled seconds,
// with no pointer move over the object in between, while the game runs (time scale above 0), raises
// InputReceived with a ClickHandlerData. The object (or a child) needs a collider, and the scene a main
// camera with a PhysicsRaycaster and an event system. Its subscribers go with it.
class ClickHandler final : public Engine::Component,
                           public IInputSend,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IPointerMoveHandler {
public:
    InputEvent& InputReceived() override { return _inputReceived; }
    void SetActive(bool active) override { SetEnabled(active); }
    void Init(float clickThreshold) { threshold = clickThreshold; }

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerMove(Engine::PointerEventData& data) override;

    // The scene check passes once per process; tests that build scenes without one start it over.
    static void ResetSceneCheck() { sceneInit = false; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "ClickHandler"; }

    float threshold = 0.4f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    InputEvent _inputReceived;
    double startClickTime = 0;
    bool startedMove = false;
    static inline bool sceneInit = false;
};
}  // namespace Korvath::UserInput
