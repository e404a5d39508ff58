#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"

namespace Korvath::UI {

// One page of a carousel: told when it becomes the current page and when another one does.
class ObjectSwitcherElement final : public Engine::Component {
public:
    Engine::EditorEvent<>& Selected() { return _selected; }
    Engine::EditorEvent<>& Deselected() { return _deselected; }
    void OnSelect() { _selected.Invoke(); }
    void OnDeselected() { _deselected.Invoke(); }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "ObjectSwitcherElement"; }

private:
    Engine::EditorEvent<> _selected;
    Engine::EditorEvent<> _deselected;
};

// A marker component of swipeable carousels; it has no fields or behaviour.
class ObjectSwipeSwitcher final : public Engine::Component {
public:
    std::string_view TypeName() const override { return "ObjectSwipeSwitcher"; }
};
}  // namespace Korvath::UI
