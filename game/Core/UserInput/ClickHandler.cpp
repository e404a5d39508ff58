/*
 * Turns pointer down, move and up callbacks into a single click event. Down stores the time and
 * clears the move flag, move sets the flag, and up tests both before raising. Start only reports
 * missing scene parts and does not disable the handler.
 */
#include "game/Core/UserInput/ClickHandler.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"
#include "engine/Physics/Collider.h"
#include "game/Core/UserInput/ClickHandlerData.h"
#include "game/Core/UserInput/ClickSceneCheck.h"

namespace Korvath::UserInput {
void ClickHandler::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("threshold", threshold);
}

void ClickHandler::Start() {
    // Only a passed check is remembered; while the scene is incomplete, each handler that starts
    // checks again and repeats the errors.
    if (!sceneInit) sceneInit = CheckClickScene(this);
    if (GetGameObject().GetComponentInChildren<Engine::Collider>(true) == nullptr)
        Engine::Log::Warning(GetGameObject().GetName() + " doesn't have any collider! It can't be clicked.", this);
}

void ClickHandler::OnDestroy() { _inputReceived.Clear(); }

void ClickHandler::OnPointerDown(Engine::PointerEventData&) {
    startedMove = false;
    startClickTime = Engine::Time::Elapsed();
}

void ClickHandler::OnPointerMove(Engine::PointerEventData&) { startedMove = true; }

void ClickHandler::OnPointerUp(Engine::PointerEventData& data) {
    // Scaled time stands still at time scale 0, so the hold time measured below would come out too
    // short.
    if (Engine::Time::TimeScale() == 0) return;
    // A press held exactly `threshold` still counts.
    if (Engine::Time::Elapsed() - startClickTime > static_cast<double>(threshold)) return;
    if (startedMove) return;
    // Position and hit object come from the press, not the release. The data lives on the stack,
    // so a listener must copy what it wants to keep.
    ClickHandlerData click(data.pointerPressRaycast.worldPosition, Engine::Ref<Engine::GameObject>(&GetGameObject()),
                           data.pointerPressRaycast.gameObject, static_cast<InputButton>(data.button));
    _inputReceived.Raise(this, &click);
}
}  // namespace Korvath::UserInput
