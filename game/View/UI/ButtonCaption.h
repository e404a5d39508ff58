#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Color.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Korvath::UI {

// Colours a caption each frame by its button's own interactable flag.
class ButtonCaption final : public Engine::Component {
public:
    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "ButtonCaption"; }

    Engine::Ref<Engine::Text> _caption;
    Engine::Ref<Engine::Button> _button;
    Engine::Color _interactebleColor{1, 1, 1, 1};
    Engine::Color _notInteractebleColor{0.5f, 0.5f, 0.5f, 1};

protected:
    void Update() override;
};
}  // namespace Korvath::UI
