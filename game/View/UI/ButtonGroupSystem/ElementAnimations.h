#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/Animation/Tween.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Task.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectTransform.h"

namespace Korvath::UI::ButtonGroupSystem {

// The selected and deselected look of a group member: its rect grows or shrinks and moves up or down
// over `_duration`. A new animation takes over from the size and place where the last one stopped.
class ElementAnimations final : public Engine::Component {
public:
    void Select();
    void Deselect();
    Engine::RectTransform& SelfRect() const;

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "ElementAnimations"; }

    float _duration = 0.1f;
    bool _enablePositionAnimation = true;
    bool _enableScaleAnimation = true;
    glm::vec2 _selectedPosition{0, 70};
    glm::vec2 _selectedSize{250, 250};
    glm::vec2 _deselectedPosition{0, 0};
    glm::vec2 _deselectedSize{150, 150};

protected:
    void Awake() override;

private:
    void Animate(glm::vec2 position, glm::vec2 size);
    Engine::Task ChangeSize(glm::vec2 target, float time, uint64_t generation);

    // The canvas lays a layout group out at every pass, so a size change is placed in the same frame
    // without switching the group off and on.
    Engine::Ref<Engine::LayoutGroup> _group;
    uint64_t _sizeGeneration = 0;
    Engine::Tween _move;
};
}  // namespace Korvath::UI::ButtonGroupSystem
