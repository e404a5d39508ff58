/*
 * Steps a window through a shared dialog: StartDialog resets the state and shows the first line,
 * NextStory advances by one, and past the last line either the answers appear or the window
 * closes. A chosen answer leads back to StartDialog with its next dialog, or to FinishDialog. The
 * methods share `_chosingAnswers`: while it is set, NextStory does nothing, and replacing or
 * finishing the dialog does not raise its StoryEnded again.
 */
#include "game/DialogSystem/Dialoger.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/SceneFile.h"
#include "game/DialogSystem/Answer.h"
#include "game/DialogSystem/AnswerView.h"

namespace DialogSystem {
void Dialoger::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_dialogWindow", _dialogWindow)("_characterImage", _characterImage)("_dialogTextPlace",
                                                                                  _dialogTextPlace);
    reflector("_answerContainer", _answerContainer)("_answerPrefub", _answerPrefub);
    reflector("_clearDealogTextBeforeShowAnswers", _clearDealogTextBeforeShowAnswers);
    reflector("_dialogStarted", _dialogStarted)("_dialogEnded", _dialogEnded)("_storyChanged", _storyChanged);
}

void Dialoger::SetWindowActive(bool active) {
    if (Engine::Transform* window = _dialogWindow.Get()) window->GetGameObject().SetActive(active);
}

void Dialoger::StartDialog(Dialog* dialog) {
    if (dialog == nullptr) {
        Engine::Log::Warning(GetGameObject().GetName() + " was asked to start no dialog", this);
        FinishDialog();
        return;
    }
    _answerLinks.Clear();
    // A dialog still on its lines is cut short: its own end still comes. One offering answers has had it.
    Dialog* replaced = _currentDialog.Get();
    if (replaced != nullptr && replaced != dialog && !_chosingAnswers) replaced->EndStory();

    _currentDialog = Engine::Ref<Dialog>(dialog);
    _chosingAnswers = false;
    dialog->StartStory();
    _currentStoryNumber = -1;
    // Answer buttons of an earlier showing are removed only here; FinishDialog just hides them
    // with the window.
    if (Engine::Transform* container = _answerContainer.Get())
        for (const auto& child : container->GetGameObject().Children()) Engine::Destroy(child.get());
    SetWindowActive(true);
    NextStory();
    _dialogStarted.Invoke(_currentDialog.Get());
}

void Dialoger::NextStory() {
    Dialog* dialog = _currentDialog.Get();
    if (_chosingAnswers || dialog == nullptr) return;
    int n = ++_currentStoryNumber;
    std::vector<Story> lines = dialog->Storys();
    int count = static_cast<int>(lines.size());
    if (n >= count) {
        if (!dialog->HasAnswers()) return FinishDialog();
        // ShowAnswers sets `_chosingAnswers` before the end is raised, so a StoryEnded handler
        // that calls NextStory or FinishDialog cannot raise it twice.
        ShowAnswers(*dialog);
        dialog->EndStory();
        return;
    }
    const Story& line = lines[static_cast<size_t>(n)];
    if (Engine::Text* text = _dialogTextPlace.Get()) text->SetText(line.Text);
    Engine::Image* portrait = _characterImage.Get();
    if (portrait != nullptr && line.IntercolutorSprite) portrait->SetSprite(line.IntercolutorSprite);
    _storyChanged.Invoke(line.Text);
    // The portrait's own sprite decides, not the line's: a line without a picture leaves the
    // previous speaker visible, and the image turns clear only when it has no sprite at all.
    if (portrait != nullptr)
        portrait->SetColor(portrait->GetSprite() ? Engine::Colors::White : Engine::Colors::Clear);
}

void Dialoger::ShowAnswers(Dialog& dialog) {
    if (_clearDealogTextBeforeShowAnswers)
        if (Engine::Text* text = _dialogTextPlace.Get()) text->SetText({});
    _chosingAnswers = true;
    for (const Engine::Ref<Answer>& answer : dialog.Answers()) {
        if (!answer) continue;
        Engine::GameObject* button = Engine::Templates::Instantiate(_answerPrefub, _answerContainer.Get());
        AnswerView* view = button ? button->GetComponent<AnswerView>() : nullptr;
        if (view == nullptr)
            Engine::Log::Error("The answer template '" + _answerPrefub + "' of " + GetGameObject().GetName() +
                                   " makes no AnswerView",
                               this);
        else
            view->Init(answer.Get());
        // Linked even when no view was made, since the shared answer can be raised from elsewhere.
        // The Ref is captured by value because the loop variable does not outlive the loop.
        _answerLinks += answer->Chosen().AddListener([this, answer] { Choose(answer); });
    }
}

void Dialoger::Choose(const Engine::Ref<Answer>& answer) {
    // The links go first, so this showing starts its next dialog once however the answer is raised.
    _answerLinks.Clear();
    Dialog* next = answer ? answer->NextDialog() : nullptr;
    // `_chosingAnswers` is still set here, which tells StartDialog that the old dialog's end was
    // already raised.
    if (next != nullptr) return StartDialog(next);
    FinishDialog();
}

void Dialoger::FinishDialog() {
    Dialog* dialog = _currentDialog.Get();
    if (dialog == nullptr) return;
    // Saved before the reset below. The state is cleared before any event goes out, so a handler
    // that calls FinishDialog again returns at the null check.
    bool endRaised = _chosingAnswers;
    _currentDialog = nullptr;
    _chosingAnswers = false;
    _answerLinks.Clear();
    SetWindowActive(false);
    if (!endRaised) dialog->EndStory();
    _dialogEnded.Invoke();
}
}  // namespace DialogSystem
