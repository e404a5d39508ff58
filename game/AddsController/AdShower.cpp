/*
 * Runs one rewarded request from start to end: ShowRewarded tries the network ad, falls back to
 * the house ad, and both paths end in Finish, which tells AdClosed and then the requester. Two
 * flags guard the path: _requestOpen from acceptance to Finish, and _houseAdOpen while the house
 * ad is up. Interstitial and banner calls pass straight to the AdsInit wrappers, which are renewed
 * when the application resumes.
 */
#include "game/AddsController/AdShower.h"

#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Reflector.h"
#include "game/AddsController/AdsInit.h"
#include "game/AddsController/EmptyAd/EmptyAd.h"
#include "game/AddsController/Network/RewardBanner.h"
#include "game/AddsController/SceneTeardown.h"

namespace Korvath::Advertisement {
AdShower* AdShower::Instance() {
    if (!_instance) _instance = Engine::FindObjectOfType<AdShower>();
    return _instance.Get();
}

void AdShower::Start() {
    if (class EmptyAd* overlay = AdsInit::EmptyAd(); overlay && overlay->RewardAdd())
        _houseClosed =
            overlay->RewardAdd()->AdClosed().Add([this](IAd*, const AdShowResult& r) { SendSuccess(r); });
}

void AdShower::ShowRewarded(Requester requester) {
    BeforeShowRewarded.Raise();
    // BeforeShowRewarded has been raised by now, so its listeners also hear of requests that end
    // here or are refused below.
    if (!AddIsEnabled) {
        AdShowResult success(true);
        AdClosed.Raise(success);
        if (requester) requester(success);
        return;
    }
    if (_requestOpen) {
        Engine::Log::Warning("A rewarded ad is already open; the new request ends without one", this);
        // AdClosed stays silent, since its listeners would take this for the end of the ad that is
        // still open.
        if (requester) requester(AdShowResult(false, false));
        return;
    }
    _requestOpen = true;
    _requester = std::move(requester);
    Network::RewardBanner* rewarded = AdsInit::RewardedAd();
    if (rewarded && rewarded->Show()) {
        _networkClosed =
            rewarded->AdClosed().Add([this](IAd*, const AdShowResult& r) { CheckNetworkAdSuccess(r); });
        return;
    }
    ShowHouseRewarded();
}

void AdShower::ShowHouseRewarded() {
    class EmptyAd* overlay = AdsInit::EmptyAd();
    // Connects late when Start found no overlay or the earlier connection is gone; an existing one
    // is kept so that a close is not delivered twice.
    if (!_houseClosed.IsConnected() && overlay && overlay->RewardAdd())
        _houseClosed =
            overlay->RewardAdd()->AdClosed().Add([this](IAd*, const AdShowResult& r) { SendSuccess(r); });
    if (overlay == nullptr || overlay->RewardAdd() == nullptr) {
        Finish(AdShowResult(false, false));
        return;
    }
    // Set before Show, so that a close raised inside Show is not thrown away by SendSuccess.
    _houseAdOpen = true;
    overlay->RewardAdd()->Show();
}

void AdShower::CheckNetworkAdSuccess(const AdShowResult& result) {
    _networkClosed.Disconnect();
    // An ad that never came on screen is replaced by the house one; one closed before its end is not.
    if (!result.Success() && !result.Shown())
        ShowHouseRewarded();
    else
        Finish(result);
}

void AdShower::SendSuccess(const AdShowResult& result) {
    // The house connection outlives a single request, so a close that arrives with no house ad
    // open for a request is ignored.
    if (!_houseAdOpen) return;
    _houseAdOpen = false;
    Finish(result);
}

void AdShower::Finish(const AdShowResult& result) {
    if (!_requestOpen) return;
    _requestOpen = false;
    // The request is closed and its callback moved out before anyone is told, so a listener may
    // call ShowRewarded again from its callback: the new requester lands in the emptied member,
    // while the old one is still called from the local.
    Requester requester = std::move(_requester);
    _requester = {};
    AdClosed.Raise(result);
    if (requester) requester(result);
}

void AdShower::ShowFailure() {
    // A request cut short by the end of the scene has nobody left to tell.
    if (IsBeingTornDown(GetGameObject())) return;
    Engine::Log::Info("Ads error", this);
    if (_errorPanel) _errorPanel->Show(_errorKey.GetLocalizedString());
}

void AdShower::ShowInterstitial() {
    if (IAd* ad = AdsInit::InterstitialAd()) ad->Show();
}

void AdShower::ShowBanner() {
    if (ICanShowBanner* banner = AdsInit::BannerShower()) banner->Show();
}

void AdShower::HideBanner() {
    if (ICanShowBanner* banner = AdsInit::BannerShower()) banner->Hide();
}

void AdShower::OnApplicationPause(bool paused) {
    Network::RewardBanner* rewarded = AdsInit::RewardedAd();
    if (paused) {
        // A full-screen ad sends the game to the background itself: the ad on screen must stay.
        if (rewarded && !rewarded->IsShowing()) rewarded->CleanUp();
        return;
    }
    AdsInit::LoadAd();
    // Fetched again because LoadAd may have destroyed the wrapper that the earlier pointer refers
    // to.
    if (Network::RewardBanner* renewed = AdsInit::RewardedAd()) renewed->LoadRewardedAdd();
}

void AdShower::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_errorPanel", _errorPanel);
    r("_errorKey", _errorKey);
    r("AddIsEnabled", AddIsEnabled);
}
}  // namespace Korvath::Advertisement
