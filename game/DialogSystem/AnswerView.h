#pragma once

#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "game/DialogSystem/Answer.h"

// One answer button made by the dialog window: its label shows the answer's text and a click raises the
// answer's Chosen. The button listens while the view is enabled, so a window hidden and shown again
// while it offers answers still takes them.
class AnswerView : public Engine::Component {
public:
    AnswerView& Init(DialogSystem::Answer* answer);
    DialogSystem::Answer* GetAnswer() const { return _answer.Get(); }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "AnswerView"; }

    Engine::Ref<Engine::Text> _answerText;
    Engine::Ref<Engine::Button> _chooseButton;
    Engine::Ref<DialogSystem::Answer> _answer;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Choose();
};
