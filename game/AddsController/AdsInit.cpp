/*
 * Owns the network ad wrappers and finds or builds the house ad overlay for the rest of the ad
 * code. InitializeApp makes the first wrappers and subscribes to active scene changes, which renew
 * them through LoadAd. Reset runs as the application quits and lets go of them. The state is
 * shared by the whole process, so wrapper pointers handed out by the getters are borrowed and may
 * end at the next LoadAd or Reset.
 */
#include "game/AddsController/AdsInit.h"

#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Scene.h"
#include "engine/Data/SceneFile.h"
#include "engine/Platform/AdNetwork.h"
#include "engine/UI/Canvas.h"
#include "game/AddsController/EmptyAd/EmptyAd.h"
#include "game/AddsController/Network/InterstitialBanner.h"
#include "game/AddsController/Network/RewardBanner.h"
#include "game/AddsController/Network/UsualBanner.h"

namespace Korvath::Advertisement {
namespace {
struct AdsState {
    std::unique_ptr<Network::UsualBanner> banner;
    std::unique_ptr<Network::InterstitialBanner> interstitial;
    std::unique_ptr<Network::RewardBanner> rewarded;
    Engine::Ref<class EmptyAd> emptyAd;
    Engine::Connection sceneChanged;
    Engine::Connection quitting;
};

AdsState& State() {
    static AdsState state;
    return state;
}

template <class W>
void Renew(std::unique_ptr<W>& wrapper) {
    // A wrapper with an ad on screen is kept, so that listeners on it still hear the ad's end; a
    // later LoadAd replaces it.
    if (wrapper && wrapper->IsShowing()) return;
    wrapper = std::make_unique<W>();
}

// Picks the root canvas with the highest sorting order, or null when the active scene has none.
// Ties go to the later canvas in the list: orders 0, 5, 5 give the third.
Engine::Canvas* TopCanvasOfActiveScene() {
    Engine::Scene* active = Engine::World::ActiveSceneOrNull();
    Engine::Canvas* top = nullptr;
    for (Engine::Canvas* canvas : Engine::Canvas::RootCanvases())
        if (canvas->GetGameObject().GetScene() == active &&
            (!top || canvas->GetSortingOrder() >= top->GetSortingOrder()))
            top = canvas;
    return top;
}
}  // namespace

void AdsInit::InitializeApp() {
    State().sceneChanged =
        Engine::World::ActiveSceneChanged().Add([](Engine::Scene*, Engine::Scene*) { LoadAd(); });
    // The wrappers are objects with tasks: they go while the engine still runs, not with the process's
    // statics.
    State().quitting = Engine::PlayerLoop::ApplicationQuitting().Add([] { Reset(); });
    LoadAd();
}

void AdsInit::LoadAd() {
    // Before the wrappers, since the rewarded one sends its first request as it is made.
    Engine::AdNetwork::SetRequestConfiguration(Engine::AdRequestConfiguration{});
    AdsState& s = State();
    Renew(s.banner);
    Renew(s.interstitial);
    Renew(s.rewarded);
}

ICanShowBanner* AdsInit::BannerShower() {
    return State().banner.get();
}
IAd* AdsInit::InterstitialAd() {
    return State().interstitial.get();
}
Network::RewardBanner* AdsInit::RewardedAd() {
    return State().rewarded.get();
}

class EmptyAd* AdsInit::EmptyAd() {
    AdsState& s = State();
    // One overlay is reused while it is alive; once it is gone, the next call builds another under
    // the canvas that is then on top.
    if (s.emptyAd) return s.emptyAd.Get();
    Engine::Canvas* canvas = TopCanvasOfActiveScene();
    Engine::GameObject* made =
        Engine::Templates::Instantiate(EMPTY_AD_TEMPLATE, canvas ? &canvas->GetTransform() : nullptr);
    class EmptyAd* overlay = made ? made->GetComponent<class EmptyAd>() : nullptr;
    if (overlay == nullptr) {
        Engine::Log::Error(std::string("AdsInit: the template '") + EMPTY_AD_TEMPLATE + "' gave no EmptyAd");
        // An instance without the component would otherwise stay behind, and each further call
        // would add one more.
        if (made) Engine::Destroy(made);
        return nullptr;
    }
    s.emptyAd = overlay;
    return overlay;
}

void AdsInit::Reset() {
    AdsState& s = State();
    // Disconnected before the wrappers go, so that a scene change during shutdown cannot call
    // LoadAd and make them again.
    s.sceneChanged.Disconnect();
    s.quitting.Disconnect();
    s.banner.reset();
    s.interstitial.reset();
    s.rewarded.reset();
    // Drops the reference alone; the overlay object is not destroyed here.
    s.emptyAd = nullptr;
}
}  // namespace Korvath::Advertisement
