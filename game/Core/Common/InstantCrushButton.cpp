/*
 * Turns clicks on a UI button into an instant crush on the rock listener, with the click
 * subscription held from enable to disable.
 */
#include "game/Core/Common/InstantCrushButton.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"

namespace DevTools::Rock {

void InstantCrushButton::Awake() {
    GetGameObject().SetActive(false);
}

void InstantCrushButton::OnEnable() {
    if (Engine::Button* b = button.Get()) _click = b->OnClick().AddListener([this] { OnClick(); });
}

void InstantCrushButton::OnClick() {
    // With no listener set, a click does nothing.
    if (Core::Common::SedimentaryRockListener* listener = rockListener.Get()) listener->InvokeInstantCrush();
}

void InstantCrushButton::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("rockListener", rockListener)("button", button);
}
}  // namespace DevTools::Rock
