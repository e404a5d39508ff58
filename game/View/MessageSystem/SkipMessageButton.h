#pragma once

#include <string>
#include <string_view>

#include "engine/Animation/Animator.h"
#include "engine/Core/Ref.h"
#include "game/View/MessageSystem/MessageShower.h"
#include "game/View/UI/ButtonClickHandler.h"

namespace MessageSystem {

// Dismisses the message on screen: calls its click and starts the hide animation, once per message.
class SkipMessageButton : public Korvath::UI::ButtonClickHandler {
public:
    void OnClick() override;

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "SkipMessageButton"; }

    Engine::Ref<Engine::Animator> _animator;
    std::string _skipTriggerName = "SKIP";
    Engine::Ref<MessageShower> _shower;
};
}  // namespace MessageSystem
