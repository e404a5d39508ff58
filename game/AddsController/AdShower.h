#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Platform/LocalizedString.h"
#include "game/AddsController/IAd.h"
#include "game/View/Errors/ErrorPanel.h"

namespace Korvath::Advertisement {

// The scene's ad facade: every rewarded request passes through ShowRewarded, which plays a network ad when
// one is ready and the house rewarded panel otherwise. It serves one request at a time and hands its end
// to that requester only; it listens to the wrapper it showed the ad through, so a renewal of the wrappers
// in between never loses the end. One per scene that offers ads.
class AdShower final : public Engine::Component {
public:
    using Requester = std::function<void(const AdShowResult&)>;

    // The alive cached facade, else the first one in the loaded scenes (kept); null when there is none.
    static AdShower* Instance();

    bool CanShow() const { return true; }
    // The request's end reaches the requester (and AdClosed). With ads off it succeeds at once. A request
    // made while another is open ends at once without success.
    void ShowRewarded(Requester requester = {});
    void ShowFailure();
    void ShowInterstitial();
    void ShowBanner();
    void HideBanner();
    bool IsRequestOpen() const { return _requestOpen; }

    bool AddIsEnabled = true;
    Engine::Event<> BeforeShowRewarded;
    Engine::Event<const AdShowResult&> AdClosed;

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "AdShower"; }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowHouseRewarded();
    void CheckNetworkAdSuccess(const AdShowResult& result);
    void SendSuccess(const AdShowResult& result);
    void Finish(const AdShowResult& result);

    static inline Engine::Ref<AdShower> _instance;
    Engine::Ref<View::Errors::ErrorPanel> _errorPanel;
    Engine::LocalizedString _errorKey;
    Requester _requester;
    bool _requestOpen = false;
    bool _houseAdOpen = false;
    Engine::Connection _networkClosed;
    Engine::Connection _houseClosed;
};
}  // namespace Korvath::Advertisement
