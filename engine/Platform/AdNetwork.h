#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/ScriptableObject.h"

namespace Engine {

// The stand-in for a mobile ad service, simulated in process with no network I/O. It behaves as such a
// service does: it is initialised once per process, loads banners, interstitials and rewarded ads that fill,
// find no fill or meet a network error after a latency in frames, hands out one-shot full-screen ads that
// expire, delivers every callback on the main thread in a later frame (never inside the call that caused
// it), reports the reward before the close, and sends the application to the background while a full-screen
// ad is open. Outcomes come from the settings asset "Settings/AdNetwork" or from a test's script.

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };
enum class AdLoadOutcome { Fill = 0, NoFill = 1, NetworkError = 2 };
// What the viewer does with a full-screen ad on screen.
enum class AdViewerAction { WatchToEnd = 0, CloseEarly = 1, FailToShow = 2 };

struct AdNetworkOptions {
    std::string bannerUnitId = "sim-banner";
    std::string interstitialUnitId = "sim-interstitial";
    std::string rewardedUnitId = "sim-rewarded";
    float fillRate = 0.8f;
    // Of the requests that fill or not, the share that fails as a network error instead.
    float networkErrorRate = 0;
    int initLatencyFrames = 1;
    // 1.5 s at 60 frames a second.
    int loadLatencyFrames = 90;
    // A loaded full-screen ad that is not shown within this many frames (an hour at 60) can no longer be.
    int expiryFrames = 216000;
    AdViewerAction viewerAction = AdViewerAction::WatchToEnd;
    // How long the unattended viewer keeps a full-screen ad open before its action.
    int viewFrames = 30;
    // The countdown of the interactive placeholder before its close button counts as a watched ad.
    float countdownSeconds = 5;
    bool pauseApplicationWhileShowing = true;
};

// The settings asset; its fields are the options above.
class AdNetworkSettings : public ScriptableObject {
public:
    static inline const std::string RESOURCE_PATH = "Settings/AdNetwork";

    AdNetworkOptions options;

    void Reflect(Reflector& r) override {
        ScriptableObject::Reflect(r);
        r("_bannerUnitId", options.bannerUnitId);
        r("_interstitialUnitId", options.interstitialUnitId);
        r("_rewardedUnitId", options.rewardedUnitId);
        r("_fillRate", options.fillRate);
        r("_networkErrorRate", options.networkErrorRate);
        r("_initLatencyFrames", options.initLatencyFrames);
        r("_loadLatencyFrames", options.loadLatencyFrames);
        r("_expiryFrames", options.expiryFrames);
        r("_viewerAction", options.viewerAction);
        r("_viewFrames", options.viewFrames);
        r("_countdownSeconds", options.countdownSeconds);
        r("_pauseApplicationWhileShowing", options.pauseApplicationWhileShowing);
    }
    std::string_view TypeName() const override { return "AdNetworkSettings"; }
};

struct AdError {
    enum class Code {
        Internal = 0,
        InvalidRequest = 1,
        NetworkError = 2,
        NoFill = 3,
        NotReady = 4,
        Expired = 5,
        AlreadyShown = 6,
        AnotherAdShowing = 7,
        ShowFailed = 8
    };
    Code code = Code::Internal;
    std::string message;
    std::string ToString() const;
};

struct AdInitStatus {
    bool ready = false;
    std::string description;
    std::string ToString() const { return description; }
};

struct AdRequestConfiguration {
    bool tagForChildDirectedTreatment = false;
    std::string maxAdContentRating = "PG";
};

// One ad request. `configured` tells whether a request configuration had been applied when it was made.
struct AdRequest {
    uint64_t id = 0;
    bool configured = false;
};

struct AdReward {
    std::string type = "reward";
    int amount = 1;
};

// Whatever the network hands out. It stays live (counted, holding its native side) until Destroy.
class SimulatedAd : public std::enable_shared_from_this<SimulatedAd> {
public:
    virtual ~SimulatedAd() = default;
    SimulatedAd(const SimulatedAd&) = delete;
    SimulatedAd& operator=(const SimulatedAd&) = delete;

    AdFormat Format() const { return _format; }
    const std::string& UnitId() const { return _unitId; }
    uint64_t Id() const { return _id; }
    bool IsDestroyed() const { return _destroyed; }
    // Frees the native side; no event of this ad is delivered afterwards. Repeated calls do nothing.
    void Destroy();

protected:
    SimulatedAd(AdFormat format, std::string unitId);

private:
    friend class AdNetwork;
    AdFormat _format;
    std::string _unitId;
    uint64_t _id;
    bool _destroyed = false;
};

enum class BannerPosition { Top = 0, Bottom = 1 };

// A banner view: once loaded it shows itself at its place until destroyed.
class BannerView final : public SimulatedAd {
public:
    static constexpr int STANDARD_WIDTH = 320;
    static constexpr int STANDARD_HEIGHT = 50;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return _loaded; }
    bool IsVisible() const { return _loaded && !IsDestroyed(); }
    BannerPosition Position() const { return _position; }

    Event<> Loaded;
    Event<const AdError&> LoadFailed;

private:
    friend class AdNetwork;
    BannerView(std::string unitId, BannerPosition position)
        : SimulatedAd(AdFormat::Banner, std::move(unitId)), _position(position) {}
    BannerPosition _position;
    bool _loaded = false;
    bool _loading = false;
};

// An interstitial or rewarded ad: shown at most once, and only before it expires.
class FullScreenAd : public SimulatedAd {
public:
    bool CanShowAd() const;
    bool IsExpired() const;
    bool WasShown() const { return _shown; }

    Event<> Opened;
    Event<> Closed;
    Event<const AdError&> FailedToShow;

protected:
    using SimulatedAd::SimulatedAd;
    void BeginShow(std::function<void(const AdReward&)> onReward);

private:
    friend class AdNetwork;
    int64_t _loadedFrame = 0;
    bool _shown = false;
};

class InterstitialAd final : public FullScreenAd {
public:
    void Show() { BeginShow({}); }

private:
    friend class AdNetwork;
    explicit InterstitialAd(std::string unitId) : FullScreenAd(AdFormat::Interstitial, std::move(unitId)) {}
};

class RewardedAd final : public FullScreenAd {
public:
    // onReward comes when the viewer has earned the reward, before Closed.
    void Show(std::function<void(const AdReward&)> onReward) { BeginShow(std::move(onReward)); }

private:
    friend class AdNetwork;
    explicit RewardedAd(std::string unitId) : FullScreenAd(AdFormat::Rewarded, std::move(unitId)) {}
};

// What draws a full-screen ad for a person (the windowed game); without one the viewer of the options or
// the script acts alone. Pumped once a frame, also while the application is paused.
class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    virtual void Open(const FullScreenAd& ad, float countdownSeconds) = 0;
    // The viewer's action once the ad is closed (WatchToEnd or CloseEarly); empty while it is open.
    virtual std::optional<AdViewerAction> Pump() = 0;
    virtual void Close() = 0;
};

template <class A>
using AdLoadCallback = std::function<void(std::shared_ptr<A> ad, const AdError* error)>;

class AdNetwork {
public:
    // Until it is set, every callback is reported as raised off the main thread.
    static void SetRaiseAdEventsOnMainThread(bool value);
    static void Initialize(std::function<void(const AdInitStatus&)> onComplete);
    static bool IsInitialized();
    static void SetRequestConfiguration(const AdRequestConfiguration& configuration);
    static std::optional<AdRequestConfiguration> RequestConfiguration();
    static AdRequest NewRequest();

    static std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerPosition position);
    static void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                 AdLoadCallback<InterstitialAd> callback);
    static void LoadRewarded(const std::string& unitId, const AdRequest& request,
                             AdLoadCallback<RewardedAd> callback);

    // The options of the settings asset (read on first use), unless a test set its own.
    static const AdNetworkOptions& Options();
    static void SetOptions(std::optional<AdNetworkOptions> options);
    // The next load of the format takes this outcome (after its latency, the options' when negative).
    static void ScriptLoad(AdFormat format, AdLoadOutcome outcome, int latencyFrames = -1);
    // The next full-screen ad shown meets this viewer.
    static void ScriptViewer(AdViewerAction action);
    static void SetPresenter(std::unique_ptr<IAdPresenter> presenter);

    // Ads handed out and not destroyed.
    static int LiveAdCount();
    static int LiveAdCount(AdFormat format);
    static bool IsShowingFullScreen();
    // Every call the game made, one line each ("LoadRewarded sim-rewarded #3 configured", "Show #3", ...).
    static const std::vector<std::string>& CallLog();
    static int CallCount(std::string_view prefix);
    // Frames the network has seen; they run on while the application is paused.
    static int64_t Frame();

    // Forgets every ad, callback, script and setting; for tests.
    static void Reset();

private:
    friend class SimulatedAd;
    friend class BannerView;
    friend class FullScreenAd;
    static void Post(int delayFrames, std::function<void()> call);
    static void Note(std::string line);
    static void EnsureHooks();
    static void DeviceFrame();
    static void DeliverDue();
    static uint64_t NextId();
    static void Register(std::shared_ptr<SimulatedAd> ad);
    static void Unregister(const SimulatedAd& ad);
    static std::optional<AdError> LoadResult(AdFormat format, const std::string& unitId, int& latency);
    static void StartShow(FullScreenAd& ad, std::function<void(const AdReward&)> onReward);
};
}  // namespace Engine
