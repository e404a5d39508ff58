/*
 * Ties one button to one shared answer. The click handler looks the answer up when it runs, so
 * Init may come after OnEnable and may be called again to show another answer.
 */
#include "game/DialogSystem/AnswerView.h"

#include "engine/Data/Reflector.h"

void AnswerView::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_answerText", _answerText)("_chooseButton", _chooseButton)("_answer", _answer);
}

AnswerView& AnswerView::Init(DialogSystem::Answer* answer) {
    _answer = Engine::Ref<DialogSystem::Answer>(answer);
    // The text is copied into the label here only. A null answer empties the label, and clicks
    // then do nothing.
    if (Engine::Text* label = _answerText.Get()) label->SetText(answer ? answer->Text() : std::string());
    return *this;
}

void AnswerView::OnEnable() {
    if (Engine::Button* button = _chooseButton.Get())
        button->OnClick().AddListener(this, &AnswerView::Choose);
}

void AnswerView::OnDisable() {
    if (Engine::Button* button = _chooseButton.Get())
        button->OnClick().RemoveListener(this, &AnswerView::Choose);
}

void AnswerView::Choose() {
    if (DialogSystem::Answer* answer = _answer.Get()) answer->Chosen().Invoke();
}
