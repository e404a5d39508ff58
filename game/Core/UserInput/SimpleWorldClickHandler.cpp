/*
 * Passes each press on as a ClickHandlerData built from the press raycast.
 */
#include "game/Core/UserInput/SimpleWorldClickHandler.h"

#include "engine/Core/GameObject.h"
#include "game/Core/UserInput/ClickHandlerData.h"
#include "game/Core/UserInput/ClickSceneCheck.h"

namespace Korvath::UserInput {
void SimpleWorldClickHandler::Start() {
    // The flag is shared by all instances, and a failed check leaves it unset, so the next one to
    // start checks again.
    if (!sceneInit) sceneInit = CheckClickScene(this);
}

void SimpleWorldClickHandler::OnPointerDown(Engine::PointerEventData& data) {
    // The argument lives only until this method returns; subscribers must not keep the pointer.
    ClickHandlerData click(data.pointerPressRaycast.worldPosition, Engine::Ref<Engine::GameObject>(&GetGameObject()),
                           data.pointerPressRaycast.gameObject, static_cast<InputButton>(data.button));
    _inputReceived.Raise(this, &click);
}
}  // namespace Korvath::UserInput
