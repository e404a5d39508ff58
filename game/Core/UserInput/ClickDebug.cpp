/*
 * Turns click events into log lines. Awake subscribes OnClick to the referenced handler, and an
 * event that carries click data gives one info line with the handler's object, the hit position
 * and the object hit.
 */
#include "game/Core/UserInput/ClickDebug.h"

#include <fmt/format.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "game/Core/UserInput/ClickHandlerData.h"

void ClickDebug::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("clickHandler", clickHandler);
}

void ClickDebug::Awake() {
    // The reference is read once, here: if it is empty nothing is subscribed, and a handler
    // assigned later is not picked up.
    if (Korvath::UserInput::ClickHandler* handler = clickHandler.Get())
        _subscription = handler->InputReceived().Add(
            [this](Engine::Object* sender, const Korvath::UserInput::EventArgs* args) { OnClick(sender, args); });
}

void ClickDebug::OnClick(Engine::Object*, const Korvath::UserInput::EventArgs* args) {
    // The cast gives null both for a null argument and for another kind of argument, so one check
    // covers the two.
    const auto* click = dynamic_cast<const Korvath::UserInput::ClickHandlerData*>(args);
    if (click == nullptr) return;
    const Engine::GameObject* target = click->Target.Get();
    const Engine::GameObject* clicked = click->ClickedObject.Get();
    const glm::vec3& p = click->ClickPosition;
    Engine::Log::Info("The object that has click handler: " + (target ? target->GetName() : std::string("null")) +
                          ". " +
                          fmt::format("Click Position: ({:.2f}, {:.2f}, {:.2f}), the object that was clicked: {}", p.x,
                                      p.y, p.z, clicked ? clicked->GetName() : std::string("null")),
                      this);
}
