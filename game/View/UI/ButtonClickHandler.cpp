/*
 * Ties a button's click event to the virtual OnClick for as long as the component is enabled.
 * _click holds the connection between OnEnable and OnDisable.
 */
#include "game/View/UI/ButtonClickHandler.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"

namespace Korvath::UI {
void ButtonClickHandler::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_button", _button);
}

void ButtonClickHandler::OnEnable() {
    Engine::Button* button = _button.Get();
    if (button == nullptr) {
        Engine::Log::Warning("You didn't pass a button to " + GetGameObject().GetName(), this);
        return;
    }
    // The lambda captures this, so OnDisable has to drop the connection.
    _click = button->OnClick().AddListener([this] { OnClick(); });
}

void ButtonClickHandler::OnDisable() {
    _click.Disconnect();
}
}  // namespace Korvath::UI
