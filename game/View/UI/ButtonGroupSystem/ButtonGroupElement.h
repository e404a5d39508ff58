/*
 * Links a button to two events: ButtonGroup listens to the button and calls OnSelect or
 * OnDeselect, which raise the event that changes the look.
 */
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Korvath::UI::ButtonGroupSystem {

// One member of a radio group; its look follows its Selected and Deselected events.
class ButtonGroupElement final : public Engine::Component {
public:
    // Null when no button is set; ButtonGroup then adds no click listener for the member.
    Engine::Button* Button() const { return _button.Get(); }
    Engine::EditorEvent<>& Selected() { return _selected; }
    Engine::EditorEvent<>& Deselected() { return _deselected; }
    void OnSelect() { _selected.Invoke(); }
    void OnDeselect() { _deselected.Invoke(); }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "ButtonGroupElement"; }

    Engine::Ref<Engine::Button> _button;

private:
    Engine::EditorEvent<> _selected;
    Engine::EditorEvent<> _deselected;
};
}  // namespace Korvath::UI::ButtonGroupSystem
