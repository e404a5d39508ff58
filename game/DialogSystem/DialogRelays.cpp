/*
 * Connects shared dialog and answer assets to a scene. DialogContainer passes its dialog to a
 * window, while the two event components subscribe to an asset on enable and unsubscribe on
 * disable, which keeps a disabled component silent and a repeated enable from doubling its calls.
 */
#include "game/DialogSystem/DialogRelays.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"

namespace DialogSystem {
void DialogContainer::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_dialog", _dialog)("_dialoger", _dialoger);
}

void DialogContainer::Show() {
    Dialoger* dialoger = _dialoger.Get();
    if (dialoger == nullptr) {
        Engine::Log::Error(GetGameObject().GetName() + " has no dialog window to show its dialog in", this);
        return;
    }
    // A missing dialog is passed on as null; StartDialog then warns and closes whatever the window
    // is showing.
    dialoger->StartDialog(_dialog.Get());
}

void DialogEvent::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_dialog", _dialog)("_dialogStarted", _dialogStarted)("_dialogEnded", _dialogEnded);
}

void DialogEvent::OnEnable() {
    // Looked up only on enable, so a dialog assigned later is followed from the next enable on.
    Dialog* dialog = _dialog.Get();
    if (dialog == nullptr) return;
    _links += dialog->StoryStarted.Add([this] { _dialogStarted.Invoke(); });
    _links += dialog->StoryEnded.Add([this] { _dialogEnded.Invoke(); });
}

void DialogEvent::OnDisable() {
    _links.Clear();
}

void AnswerEvent::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_answer", _answer)("_chosen", _chosen);
}

void AnswerEvent::OnEnable() {
    if (Answer* answer = _answer.Get()) _link = answer->Chosen().AddListener([this] { _chosen.Invoke(); });
}

void AnswerEvent::OnDisable() {
    _link.Disconnect();
}
}  // namespace DialogSystem
