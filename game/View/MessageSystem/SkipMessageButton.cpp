/*
 * Passes a click to the shower, then the message, then the animator; the shower's BeginSkip
 * decides whether any of it happens.
 */
#include "game/View/MessageSystem/SkipMessageButton.h"

#include "engine/Data/Reflector.h"

namespace MessageSystem {
void SkipMessageButton::Reflect(Engine::Reflector& reflector) {
    ButtonClickHandler::Reflect(reflector);
    reflector("_animator", _animator)("_skipTriggerName", _skipTriggerName)("_shower", _shower);
}

void SkipMessageButton::OnClick() {
    MessageShower* shower = _shower.Get();
    if (shower == nullptr || !shower->BeginSkip()) return;
    // Without a current message the hide trigger is still set.
    if (Message* message = shower->CurrenctMessage()) message->ClickedEvent().Invoke();
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(_skipTriggerName);
}
}  // namespace MessageSystem
