#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/DialogSystem/Dialog.h"

namespace DialogSystem {
class Answer;

// The dialog window: shows a dialog line by line with the speaker's picture, then closes or offers the
// dialog's answers, each leading to a next dialog. States: closed, showing lines, offering answers (taps on
// the window do nothing until an answer is chosen). The window's links to the answers it offers belong to
// that showing and end with it, with the next dialog, or with the window.
class Dialoger : public Engine::Component {
public:
    // Replaces a running dialog; that one's StoryEnded is raised first, so whoever waits on it goes on.
    void StartDialog(Dialog* dialog);
    void NextStory();
    // Ends the current dialog; nothing happens without one.
    void FinishDialog();

    bool InDialog() const { return static_cast<bool>(_currentDialog); }
    bool ChosingAnswers() const { return _chosingAnswers; }
    Dialog* CurrentDialog() const { return _currentDialog.Get(); }

    Engine::EditorEvent<Dialog*>& DialogStarted() { return _dialogStarted; }
    Engine::EditorEvent<>& DialogEnded() { return _dialogEnded; }
    Engine::EditorEvent<std::string>& StoryChanged() { return _storyChanged; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "Dialoger"; }

    Engine::Ref<Engine::Transform> _dialogWindow;
    Engine::Ref<Engine::Image> _characterImage;
    Engine::Ref<Engine::Text> _dialogTextPlace;
    Engine::Ref<Engine::Transform> _answerContainer;
    // The answer button template (a resource path under Prefabs/ whose root has an AnswerView).
    std::string _answerPrefub;
    bool _clearDealogTextBeforeShowAnswers = true;
    Engine::EditorEvent<Dialog*> _dialogStarted;
    Engine::EditorEvent<> _dialogEnded;
    Engine::EditorEvent<std::string> _storyChanged;
    int _currentStoryNumber = 0;
    Engine::Ref<Dialog> _currentDialog;
    bool _chosingAnswers = false;

private:
    void ShowAnswers(Dialog& dialog);
    void Choose(const Engine::Ref<Answer>& answer);
    void SetWindowActive(bool active);

    Engine::ConnectionList _answerLinks;
};
}  // namespace DialogSystem
