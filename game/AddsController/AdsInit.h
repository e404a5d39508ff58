#pragma once

#include <memory>

#include "game/AddsController/IAd.h"

namespace Korvath::Advertisement {
class EmptyAd;
namespace Network {
class RewardBanner;
}

// The process's ad objects: one banner, one interstitial and one rewarded network wrapper, renewed at
// every change of the active scene (and at a resume, through AdShower), and the house-ad overlay of the
// current scene. A renewal keeps a wrapper whose ad is on screen, so that ad still reports its end; the
// others are dropped, and what they held is destroyed. Pointers handed out stay valid until the next
// renewal.
class AdsInit {
public:
    static constexpr const char* EMPTY_AD_TEMPLATE = "Prefabs/Ads";

    // The start-up hook after the first scene has loaded.
    static void InitializeApp();
    static void LoadAd();

    static ICanShowBanner* BannerShower();
    static IAd* InterstitialAd();
    static Network::RewardBanner* RewardedAd();
    // The overlay of the current scene, made from the template on first use under the active scene's
    // top canvas; null (logged) when the template cannot be made.
    static class EmptyAd* EmptyAd();

    // Drops every wrapper and the scene subscription; for tests.
    static void Reset();
};
}  // namespace Korvath::Advertisement
