#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Text.h"

namespace View::Errors {

// The error pop-up, on its panel object: shown and hidden by activating that object, so the panel's other
// components follow it.
class ErrorPanel final : public Engine::Component {
public:
    void Show(const std::string& errorText);
    void Hide();
    Engine::EditorEvent<>& Showed() { return _showed; }
    Engine::EditorEvent<>& Hided() { return _hided; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "ErrorPanel"; }

    Engine::Ref<Engine::Text> _caption;

private:
    Engine::EditorEvent<> _showed;
    Engine::EditorEvent<> _hided;
};
}  // namespace View::Errors
