/*
 * Connects a button to an AdShower. A click runs ShowAd, which passes a callback to ShowRewarded;
 * the callback hands the result to OnAdClosed, which grants the reward or shows the failure.
 */
#include "game/AddsController/UI/AdButton.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"

namespace Korvath::Advertisement::UI {
void AdButton::Awake() {
    ButtonClickHandler::Awake();
    // A reference set in the editor wins over the shared instance.
    if (!adShower) adShower = AdShower::Instance();
    if (adShower) return;
    Engine::Log::Warning(GetGameObject().GetName() + ": no AdShower in the scene, so the ad button is off",
                         this);
    if (Engine::Button* button = Button()) button->SetInteractable(false);
}

void AdButton::ShowAd() {
    // Still checked here, because an editor event can call ShowAd on a button that is not
    // interactable.
    if (!adShower) {
        Engine::Log::Warning(GetGameObject().GetName() + ": no AdShower to show an ad", this);
        return;
    }
    adShower->ShowRewarded([self = Engine::Ref<AdButton>(this)](const AdShowResult& result) {
        // If the button is gone when the ad ends, the result is dropped.
        if (self) self->OnAdClosed(result);
    });
}

void AdButton::OnAdClosed(const AdShowResult& result) {
    if (!result.Success()) {
        if (adShower) adShower->ShowFailure();
        return;
    }
    OnSuccess();
    adShowSuccess.Invoke();
}

void AdButton::Reflect(Engine::Reflector& r) {
    ButtonClickHandler::Reflect(r);
    r("adShowSuccess", adShowSuccess);
    r("adShower", adShower);
}

AdShower* AdShowerInit::GetAdShower() {
    if (!adShower) adShower = AdShower::Instance();
    return adShower.Get();
}

void AdShowerInit::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("adShower", adShower);
}
}  // namespace Korvath::Advertisement::UI
