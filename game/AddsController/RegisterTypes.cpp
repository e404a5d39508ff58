/*
 * Makes the ad components known to the type registry by name and hooks AdsInit into start-up. The
 * strings are what data files and editor events refer to, so renaming a class or method in C++
 * must leave them as they are or change the data as well.
 */
#include "game/AddsController/RegisterTypes.h"

#include "engine/Data/TypeRegistry.h"
#include "engine/Scenes/Startup.h"
#include "game/AddsController/AdShower.h"
#include "game/AddsController/AdsInit.h"
#include "game/AddsController/EmptyAd/AwakeDelay.h"
#include "game/AddsController/EmptyAd/EmptyAd.h"
#include "game/AddsController/EmptyAd/EmptyRewardAd.h"
#include "game/AddsController/EmptyAd/RandomImage.h"
#include "game/AddsController/EmptyAd/Timer.h"
#include "game/AddsController/UI/AdButton.h"

namespace Korvath::Advertisement {
void RegisterTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<AdShower>("AdShower")
        .Method("ShowInterstitial", &AdShower::ShowInterstitial)
        .Method("ShowBanner", &AdShower::ShowBanner)
        .Method("HideBanner", &AdShower::HideBanner);
    // OnClick leads to the same ShowAd, so an editor event and a click behave alike.
    TypeRegistry::Component<UI::AdButton>("AdButton").Method("ShowAd", &UI::AdButton::ShowAd);
    TypeRegistry::Component<UI::AdShowerInit>("AdShowerInit");
    TypeRegistry::Component<EmptyAd>("EmptyAd")
        .Method("UpauseGame", &EmptyAd::UpauseGame)
        .Method("Show", &EmptyAd::Show)
        .Method("ShowBanner", &EmptyAd::ShowBanner)
        .Method("Hide", &EmptyAd::Hide);
    TypeRegistry::Component<EmptyRewardAd>("EmptyRewardAd").Method("Show", &EmptyRewardAd::Show);
    // This component and the two below list no methods, because being enabled is what sets them
    // going.
    TypeRegistry::Component<Add::AwakeDelay>("AwakeDelay");
    // The name carries its namespace, matching what Timer::TypeName returns.
    TypeRegistry::Component<Add::Timer>("Korvath.Add.Timer");
    TypeRegistry::Component<RandomImage>("RandomImage");
}

void RegisterStartup() {
    Engine::Startup::Register(Engine::Startup::Phase::AfterSceneLoad, "AdsInit.InitializeApp",
                              AdsInit::InitializeApp);
}
}  // namespace Korvath::Advertisement
