#pragma once

#include "engine/Core/EditorEvent.h"
#include "engine/UI/Selectable.h"

namespace Engine {

// A clickable control: a click (press and release on it, with no drag taken elsewhere) raises onClick
// while it is interactable. Calling OnClick().Invoke() clicks it from code.
class Button final : public Selectable, public IPointerClickHandler {
public:
    EditorEvent<>& OnClick() { return _onClick; }
    void OnPointerClick(PointerEventData& data) override;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "Button"; }

private:
    EditorEvent<> _onClick;
};
}  // namespace Engine
