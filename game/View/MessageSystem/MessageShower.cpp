/*
 * Shows queued messages one at a time on a single pop-up. Show appends an entry, ShowNextMessage
 * fills the captions and picture from the head and triggers the show animation, and OnAnimationEnd
 * removes the head and moves on. Entries keep a raw message pointer beside the holder's handle:
 * the handle has to be checked before the pointer is read, because the message lives in its
 * holder.
 */
#include "game/View/MessageSystem/MessageShower.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"

namespace MessageSystem {
void MessageShower::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_titleCaption", _titleCaption)("_descriptionCaption", _descriptionCaption)("_imagePlace",
                                                                                          _imagePlace);
    reflector("_animator", _animator)("_showed", _showed)("_minTutorialStepToWork", _minTutorialStepToWork);
    reflector("_showAnimationTriggerName", _showAnimationTriggerName);
    reflector("_hideAnimationTriggerName", _hideAnimationTriggerName);
}

void MessageShower::Show(Message& message, const Engine::Object& holder) {
    // The steps are compared as numbers, so their enum order has to follow the tutorial's order. A
    // step equal to the minimum passes.
    bool open = static_cast<int>(Korvath::GameLoader::LoadedStep) >= static_cast<int>(_minTutorialStepToWork);
    if (!message.IgnoreTutorial && !open) {
        Engine::Log::Info("Message '" + message.Title() + "' waits for the tutorial; not shown", this);
        return;
    }
    // Both parts have to match: after a holder is destroyed, a new one may have its message at the
    // same address. A message can be queued again once it has left the queue.
    for (const Entry& entry : _queue)
        if (entry.message == &message && entry.holder == holder.Handle()) return;
    _queue.push_back(Entry{holder.Handle(), &message});
    if (_queue.size() == 1) ShowNextMessage();
}

// Stops at the first living holder: dead, dead, live, dead becomes live, dead, and the last entry
// waits until it reaches the head.
void MessageShower::DropDeadHeads() {
    while (!_queue.empty() && !_queue.front().holder.IsAlive()) _queue.erase(_queue.begin());
}

void MessageShower::ShowNextMessage() {
    _skipping = false;
    DropDeadHeads();
    if (_queue.empty()) return;
    Message& message = *_queue.front().message;
    _showed.Invoke();
    // A listener of _showed may have destroyed the holder.
    if (!_queue.front().holder.IsAlive()) return ShowNextMessage();
    std::string title = message.Title();
    Engine::Log::Info("Message '" + title + "' shown", this);
    if (Engine::Text* caption = _titleCaption.Get()) caption->SetText(title);
    if (Engine::Text* caption = _descriptionCaption.Get()) caption->SetText(message.Description());
    if (Engine::Image* image = _imagePlace.Get()) {
        image->SetSprite(message.Image);
        image->SetColor(message.Image ? Engine::Colors::White : Engine::Colors::Clear);
    }
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(_showAnimationTriggerName);
        // A hide trigger left over from the previous message could close this one at once.
        animator->ResetTrigger(_hideAnimationTriggerName);
    }
}

void MessageShower::OnAnimationEnd() {
    if (!_queue.empty()) _queue.erase(_queue.begin());
    ShowNextMessage();
}

Message* MessageShower::CurrenctMessage() const {
    if (_queue.empty() || !_queue.front().holder.IsAlive()) return nullptr;
    return _queue.front().message;
}

bool MessageShower::BeginSkip() {
    if (_queue.empty() || _skipping) return false;
    _skipping = true;
    return true;
}

void MessageShower::OnDisable() {
    // Hidden during its hide animation, the head would never hear the animation's end: it counts as
    // hidden now, and the animator goes back to its first state so no late end removes the next one.
    if (!_skipping) return;
    _skipping = false;
    if (!_queue.empty()) _queue.erase(_queue.begin());
    Engine::Animator* animator = _animator.Get();
    if (animator != nullptr && animator->Controller() && !animator->Controller()->states.empty())
        animator->Play(
            animator->Controller()->states[static_cast<size_t>(animator->Controller()->defaultState)].name);
}

// Starts the head again from the beginning, so _showed fires once more for a message that was on
// screen when the component was disabled.
void MessageShower::OnEnable() {
    if (!_queue.empty()) ShowNextMessage();
}
}  // namespace MessageSystem
