#pragma once

#include "engine/Core/EditorEvent.h"
#include "engine/Core/Ref.h"
#include "game/AddsController/AdShower.h"
#include "game/View/UI/ButtonClickHandler.h"

namespace Korvath::Advertisement::UI {

// Base of every rewarded-ad button: a click asks the facade for a rewarded ad; a granted reward calls
// OnSuccess (where the subclass grants it) and then raises adShowSuccess, a failure shows the facade's
// error text. Only the request this button made reaches it. Without a facade in the scene the button is
// not interactable. Subclasses that extend the creation, enable or disable hook call these first.
class AdButton : public ::Korvath::UI::ButtonClickHandler {
public:
    void ShowAd();
    bool CanShowAd() const { return adShower && adShower->CanShow(); }
    void OnClick() override { ShowAd(); }
    Engine::EditorEvent<>& AdShowSuccess() { return adShowSuccess; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "AdButton"; }

protected:
    void Awake() override;
    // The reward; nothing in the base.
    virtual void OnSuccess() {}

    Engine::EditorEvent<> adShowSuccess;
    Engine::Ref<AdShower> adShower;

private:
    void OnAdClosed(const AdShowResult& result);
};

// Hands out its facade: the one set in the editor, else AdShower::Instance(), kept.
class AdShowerInit final : public Engine::Component {
public:
    AdShower* GetAdShower();

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "AdShowerInit"; }

private:
    Engine::Ref<Advertisement::AdShower> adShower;
};
}  // namespace Korvath::Advertisement::UI
