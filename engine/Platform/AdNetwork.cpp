/*
 * Simulates an ad service on a frame counter, with its bookkeeping in one process-wide state. A
 * load settles its outcome when called, but results travel through a queue of timed calls: Post
 * files them and DeliverDue runs them in a later Update. DeviceFrame advances the counter in the
 * Input phase and takes the single full-screen session from opening to closing. Ads are registered
 * in a list that owns them until Destroy or Reset. Initialize has to be called before loading, or
 * the requests are rejected.
 */
#include "engine/Platform/AdNetwork.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>

#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Core/SystemHook.h"
#include "engine/Data/Resources.h"

namespace Engine {
namespace {
struct PendingCall {
    int64_t due;
    std::function<void()> call;
};

struct ScriptedLoad {
    AdLoadOutcome outcome;
    int latencyFrames;
};

// The one full-screen ad on screen.
struct Session {
    std::shared_ptr<FullScreenAd> ad;
    std::function<void(const AdReward&)> onReward;
    AdViewerAction action = AdViewerAction::WatchToEnd;
    int framesLeft = 0;
    bool opened = false;
    // Set only when this session did the pausing, so closing the ad does not resume a game that
    // something else had paused.
    bool pausedApplication = false;
    bool presented = false;
};

struct NetworkState {
    bool mainThreadEvents = false;
    bool warnedOffMainThread = false;
    bool initializeCalled = false;
    std::optional<AdRequestConfiguration> configuration;
    uint64_t nextRequest = 1;
    uint64_t nextAdId = 1;
    std::optional<AdNetworkOptions> testOptions;
    std::optional<AdNetworkOptions> assetOptions;
    // One queue per format, indexed by the enum's value, so AdFormat must stay numbered 0 to 2.
    std::deque<ScriptedLoad> scriptedLoads[3];
    std::deque<AdViewerAction> scriptedViewers;
    std::unique_ptr<IAdPresenter> presenter;
    std::vector<std::shared_ptr<SimulatedAd>> live;
    std::vector<PendingCall> queue;
    std::optional<Session> session;
    std::vector<std::string> log;
    int64_t frame = 0;
    // Its own generator, so the network's draws never shift the game's random sequence.
    Prng random{0x5EEDADull};
    SystemHook deviceHook;
    SystemHook deliveryHook;
};

NetworkState& State() {
    static NetworkState state;
    return state;
}

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
    }
    return "?";
}

const std::string& UnitOf(const AdNetworkOptions& options, AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return options.bannerUnitId;
        case AdFormat::Interstitial:
            return options.interstitialUnitId;
        case AdFormat::Rewarded:
            break;
    }
    return options.rewardedUnitId;
}

std::string RequestText(const AdRequest& request) {
    return fmt::format("request {} {}", request.id, request.configured ? "configured" : "unconfigured");
}
}  // namespace

std::string AdError::ToString() const {
    return fmt::format("Code: {}, Message: {}", static_cast<int>(code), message);
}

SimulatedAd::SimulatedAd(AdFormat format, std::string unitId)
    : _format(format), _unitId(std::move(unitId)), _id(AdNetwork::NextId()) {}

// Sets the flag first so that pending calls and a repeated Destroy see it. Unregister comes last:
// it may drop the final reference and delete this object, so no member may be touched after it.
void SimulatedAd::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    AdNetwork::Note(fmt::format("Destroy #{}", _id));
    AdNetwork::Unregister(*this);
}

// Settles the outcome now and applies it after the latency. A call that is ignored, because the
// view is destroyed or already loading, is still logged.
void BannerView::LoadAd(const AdRequest& request) {
    AdNetwork::Note(fmt::format("LoadBanner {} #{} {}", UnitId(), Id(), RequestText(request)));
    if (IsDestroyed() || _loading) return;
    _loading = true;
    int latency = 0;
    std::optional<AdError> error = AdNetwork::LoadResult(AdFormat::Banner, UnitId(), latency);
    std::weak_ptr<BannerView> weak = std::static_pointer_cast<BannerView>(shared_from_this());
    AdNetwork::Post(latency, [weak, error] {
        auto self = weak.lock();
        if (!self || self->IsDestroyed()) return;
        // Cleared before the events so that a handler can start the next load at once. A failed
        // reload leaves _loaded alone, so a banner already showing stays visible.
        self->_loading = false;
        if (error) {
            self->LoadFailed.Raise(*error);
        } else {
            self->_loaded = true;
            self->Loaded.Raise();
        }
    });
}

// Only unshown ads expire. With expiryFrames 216000, an ad loaded at frame 100 is still good at
// 216099 and expired at 216100.
bool FullScreenAd::IsExpired() const {
    return !_shown && AdNetwork::Frame() - _loadedFrame >= AdNetwork::Options().expiryFrames;
}

// Looks at this ad alone; StartShow can still refuse it while another ad is showing.
bool FullScreenAd::CanShowAd() const {
    return !IsDestroyed() && !_shown && !IsExpired();
}

void FullScreenAd::BeginShow(std::function<void(const AdReward&)> onReward) {
    AdNetwork::StartShow(*this, std::move(onReward));
}

void AdNetwork::SetRaiseAdEventsOnMainThread(bool value) {
    State().mainThreadEvents = value;
    Note(fmt::format("SetRaiseAdEventsOnMainThread {}", value));
}

// Marks the network initialised at once, so loads are accepted before onComplete arrives. The
// first call uses initLatencyFrames, a repeated one answers after 1 frame.
void AdNetwork::Initialize(std::function<void(const AdInitStatus&)> onComplete) {
    NetworkState& s = State();
    Note("Initialize");
    bool first = !s.initializeCalled;
    s.initializeCalled = true;
    const AdNetworkOptions& options = Options();
    AdInitStatus status{true, fmt::format("Ready (simulated; units {}, {}, {})", options.bannerUnitId,
                                          options.interstitialUnitId, options.rewardedUnitId)};
    int latency = first ? options.initLatencyFrames : 1;
    if (onComplete) Post(latency, [onComplete = std::move(onComplete), status] { onComplete(status); });
}

bool AdNetwork::IsInitialized() {
    return State().initializeCalled;
}

void AdNetwork::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    State().configuration = configuration;
    Note(fmt::format("SetRequestConfiguration child-directed {} rating {}",
                     configuration.tagForChildDirectedTreatment, configuration.maxAdContentRating));
}

std::optional<AdRequestConfiguration> AdNetwork::RequestConfiguration() {
    return State().configuration;
}

AdRequest AdNetwork::NewRequest() {
    NetworkState& s = State();
    return AdRequest{s.nextRequest++, s.configuration.has_value()};
}

std::shared_ptr<BannerView> AdNetwork::CreateBanner(const std::string& unitId, BannerPosition position) {
    auto banner = std::shared_ptr<BannerView>(new BannerView(unitId, position));
    Note(fmt::format("CreateBanner {} #{}", unitId, banner->Id()));
    Register(banner);
    return banner;
}

// The outcome is settled now, but the ad is created on delivery, so its expiry counts from then
// and not from the request. The request itself goes only into the log.
void AdNetwork::LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                 AdLoadCallback<InterstitialAd> callback) {
    Note(fmt::format("LoadInterstitial {} {}", unitId, RequestText(request)));
    int latency = 0;
    std::optional<AdError> error = LoadResult(AdFormat::Interstitial, unitId, latency);
    Post(latency, [unitId, error, callback = std::move(callback)] {
        if (error) {
            // Points at the error stored in this queued call, so it is valid only during the
            // callback; copy the error to keep it.
            if (callback) callback(nullptr, &*error);
            return;
        }
        auto ad = std::shared_ptr<InterstitialAd>(new InterstitialAd(unitId));
        ad->_loadedFrame = Frame();
        // Registering before the callback keeps the ad alive and counted even if the callback is
        // empty or does not store it.
        Register(ad);
        Note(fmt::format("Loaded #{}", ad->Id()));
        if (callback) callback(ad, nullptr);
    });
}

void AdNetwork::LoadRewarded(const std::string& unitId, const AdRequest& request,
                             AdLoadCallback<RewardedAd> callback) {
    Note(fmt::format("LoadRewarded {} {}", unitId, RequestText(request)));
    int latency = 0;
    std::optional<AdError> error = LoadResult(AdFormat::Rewarded, unitId, latency);
    Post(latency, [unitId, error, callback = std::move(callback)] {
        if (error) {
            if (callback) callback(nullptr, &*error);
            return;
        }
        auto ad = std::shared_ptr<RewardedAd>(new RewardedAd(unitId));
        ad->_loadedFrame = Frame();
        Register(ad);
        Note(fmt::format("Loaded #{}", ad->Id()));
        if (callback) callback(ad, nullptr);
    });
}

// Returns nothing for a fill, otherwise the error. Missing initialisation and an unknown unit are
// checked first, so those requests take the options' latency and use up neither a scripted outcome
// nor a random draw.
std::optional<AdError> AdNetwork::LoadResult(AdFormat format, const std::string& unitId, int& latency) {
    NetworkState& s = State();
    const AdNetworkOptions& options = Options();
    latency = options.loadLatencyFrames;
    if (!s.initializeCalled)
        return AdError{AdError::Code::InvalidRequest, "The ad network is not initialised"};
    if (unitId != UnitOf(options, format))
        return AdError{AdError::Code::InvalidRequest,
                       fmt::format("Unknown {} ad unit '{}'", FormatName(format), unitId)};
    AdLoadOutcome outcome;
    auto& script = s.scriptedLoads[static_cast<int>(format)];
    // A script replaces the random draws altogether, so scripted loads do not advance the
    // generator.
    if (!script.empty()) {
        outcome = script.front().outcome;
        if (script.front().latencyFrames >= 0) latency = script.front().latencyFrames;
        script.pop_front();
    } else if (s.random.NextFloatInclusive() < options.networkErrorRate) {
        outcome = AdLoadOutcome::NetworkError;
    } else {
        // Reached only when the error draw missed: with networkErrorRate 0.1 and fillRate 0.8,
        // about 10% of requests are network errors, 72% fill and 18% find no ad.
        outcome =
            s.random.NextFloatInclusive() <= options.fillRate ? AdLoadOutcome::Fill : AdLoadOutcome::NoFill;
    }
    switch (outcome) {
        case AdLoadOutcome::Fill:
            return std::nullopt;
        case AdLoadOutcome::NoFill:
            return AdError{AdError::Code::NoFill, "No fill"};
        case AdLoadOutcome::NetworkError:
            break;
    }
    return AdError{AdError::Code::NetworkError, "Network error (simulated)"};
}

void AdNetwork::StartShow(FullScreenAd& ad, std::function<void(const AdReward&)> onReward) {
    NetworkState& s = State();
    Note(fmt::format("Show #{}", ad.Id()));
    auto shared = std::static_pointer_cast<FullScreenAd>(ad.shared_from_this());
    // Refusals are posted, so a FailedToShow handler does not run inside Show. The weak reference
    // keeps the queued call from prolonging the ad's life.
    auto fail = [&](AdError::Code code, std::string message) {
        std::weak_ptr<FullScreenAd> weak = shared;
        Post(1, [weak, error = AdError{code, std::move(message)}] {
            if (auto self = weak.lock(); self && !self->IsDestroyed()) self->FailedToShow.Raise(error);
        });
    };
    if (ad.IsDestroyed()) return fail(AdError::Code::NotReady, "The ad has been destroyed");
    if (ad._shown) return fail(AdError::Code::AlreadyShown, "The ad has already been shown");
    if (ad.IsExpired()) return fail(AdError::Code::Expired, "The ad has expired");
    // A refusal here does not spend the ad: _shown is still false, so it can be shown after the
    // other closes, unless it expires first.
    if (s.session) return fail(AdError::Code::AnotherAdShowing, "Another full-screen ad is showing");
    // The ad is spent from here on, even if the viewer then makes the show fail; another Show
    // gives AlreadyShown.
    ad._shown = true;
    AdViewerAction action = Options().viewerAction;
    if (!s.scriptedViewers.empty()) {
        action = s.scriptedViewers.front();
        s.scriptedViewers.pop_front();
    }
    if (action == AdViewerAction::FailToShow) return fail(AdError::Code::ShowFailed, "The ad failed to show");
    // The session only waits here; DeviceFrame opens it. With viewFrames 30 and no presenter, a
    // Show at frame 10 opens at 11 and closes at 41.
    s.session = Session{shared, std::move(onReward), action, std::max(1, Options().viewFrames)};
    EnsureHooks();
}

// The device's side, which runs on while the game is in the background: opens the ad on screen in the
// frame after Show, lets the viewer act, and brings the game back when the ad is closed.
void AdNetwork::DeviceFrame() {
    NetworkState& s = State();
    ++s.frame;
    if (!s.session) return;
    Session& session = *s.session;
    std::weak_ptr<FullScreenAd> weak = session.ad;
    auto raise = [weak](Event<> FullScreenAd::*event) {
        Post(1, [weak, event] {
            if (auto self = weak.lock(); self && !self->IsDestroyed()) (self.get()->*event).Raise();
        });
    };
    if (!session.opened) {
        session.opened = true;
        raise(&FullScreenAd::Opened);
        if (s.presenter) {
            s.presenter->Open(*session.ad, Options().countdownSeconds);
            session.presented = true;
        }
        if (Options().pauseApplicationWhileShowing && !PlayerLoop::IsPaused()) {
            session.pausedApplication = true;
            PlayerLoop::SetApplicationPaused(true);
        }
        return;
    }
    std::optional<AdViewerAction> done;
    if (session.presented)
        done = s.presenter->Pump();
    else if (--session.framesLeft <= 0)
        done = session.action;
    // A destroyed ad leaves the screen too; it tells nobody.
    if (session.ad->IsDestroyed()) done = AdViewerAction::CloseEarly;
    if (!done) return;
    // Moved out because the reset below destroys what session refers to. The slot is then empty
    // before the presenter closes and the application resumes.
    Session ended = std::move(session);
    s.session.reset();
    if (ended.presented) s.presenter->Close();
    Note(fmt::format("Closed #{} {}", ended.ad->Id(),
                     *done == AdViewerAction::WatchToEnd ? "watched" : "early"));
    // Posted ahead of Closed with the same delay; DeliverDue keeps posting order, so the reward
    // arrives first. Interstitials pass an empty handler and skip this.
    if (*done == AdViewerAction::WatchToEnd && ended.onReward) {
        Post(1, [weak, onReward = std::move(ended.onReward)] {
            if (auto self = weak.lock(); self && !self->IsDestroyed()) onReward(AdReward{});
        });
    }
    raise(&FullScreenAd::Closed);
    // As on a phone: the game comes back first, the ad's events reach it on its next frames.
    if (ended.pausedApplication) PlayerLoop::SetApplicationPaused(false);
}

void AdNetwork::DeliverDue() {
    NetworkState& s = State();
    if (s.queue.empty()) return;
    std::vector<PendingCall> due;
    // Calls not yet due move to the front, due ones to the back, and stability keeps each group in
    // posting order: at frame 12, calls due at 12, 40 and 11 become 40, then 12 and 11.
    auto split = std::stable_partition(s.queue.begin(), s.queue.end(),
                                       [frame = s.frame](const PendingCall& c) { return c.due > frame; });
    // Due calls leave the queue before any runs, because a callback may Post and so reallocate it.
    // What it posts waits for a later frame.
    std::move(split, s.queue.end(), std::back_inserter(due));
    s.queue.erase(split, s.queue.end());
    if (!due.empty() && !s.mainThreadEvents && !s.warnedOffMainThread) {
        s.warnedOffMainThread = true;
        Log::Error("Ad network: events are raised off the main thread; set the main-thread option first");
    }
    for (PendingCall& call : due) {
        // Caught per call, so an exception from one handler does not cost the remaining ones their
        // turn.
        try {
            call.call();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

// At frame 100 a delay of 90 is due at 190; 0 or less is raised to 1 and due at 101, so a call
// cannot run in the frame that posted it.
void AdNetwork::Post(int delayFrames, std::function<void()> call) {
    EnsureHooks();
    NetworkState& s = State();
    s.queue.push_back(PendingCall{s.frame + std::max(1, delayFrames), std::move(call)});
}

// Reached from Post and StartShow; until one of them has run, the frame counter stands still.
void AdNetwork::EnsureHooks() {
    NetworkState& s = State();
    s.deviceHook.Ensure(Phase::Input, [] { DeviceFrame(); });
    s.deliveryHook.Ensure(Phase::Update, [] { DeliverDue(); });
}

// A test's options win over the asset. The asset is read once and copied; if it is missing, the
// defaults are cached the same way, so the error is not logged on each call.
const AdNetworkOptions& AdNetwork::Options() {
    NetworkState& s = State();
    if (s.testOptions) return *s.testOptions;
    if (!s.assetOptions) {
        const auto* settings = Resources::Load<AdNetworkSettings>(AdNetworkSettings::RESOURCE_PATH);
        if (settings == nullptr)
            Log::Error("Ad network: no settings at '" + AdNetworkSettings::RESOURCE_PATH +
                       "', defaults used");
        s.assetOptions = settings ? settings->options : AdNetworkOptions{};
    }
    return *s.assetOptions;
}

void AdNetwork::SetOptions(std::optional<AdNetworkOptions> options) {
    State().testOptions = std::move(options);
}

void AdNetwork::ScriptLoad(AdFormat format, AdLoadOutcome outcome, int latencyFrames) {
    State().scriptedLoads[static_cast<int>(format)].push_back(ScriptedLoad{outcome, latencyFrames});
}

void AdNetwork::ScriptViewer(AdViewerAction action) {
    State().scriptedViewers.push_back(action);
}

void AdNetwork::SetPresenter(std::unique_ptr<IAdPresenter> presenter) {
    State().presenter = std::move(presenter);
}

int AdNetwork::LiveAdCount() {
    return static_cast<int>(State().live.size());
}

int AdNetwork::LiveAdCount(AdFormat format) {
    const auto& live = State().live;
    return static_cast<int>(
        std::count_if(live.begin(), live.end(), [format](const auto& ad) { return ad->Format() == format; }));
}

bool AdNetwork::IsShowingFullScreen() {
    return State().session.has_value();
}

const std::vector<std::string>& AdNetwork::CallLog() {
    return State().log;
}

// A plain prefix match over the lines still kept: "Show #1" also counts "Show #12".
int AdNetwork::CallCount(std::string_view prefix) {
    const auto& log = State().log;
    return static_cast<int>(std::count_if(log.begin(), log.end(), [prefix](const std::string& line) {
        return std::string_view(line).substr(0, prefix.size()) == prefix;
    }));
}

int64_t AdNetwork::Frame() {
    return State().frame;
}

// Resuming the application and closing the presenter come first, while the session still tells
// whether they are needed. The ad id and frame counters run on, so new ads do not reuse the ids of
// old ones.
void AdNetwork::Reset() {
    NetworkState& s = State();
    if (s.session && s.session->pausedApplication) PlayerLoop::SetApplicationPaused(false);
    if (s.session && s.session->presented) s.presenter->Close();
    s.session.reset();
    s.queue.clear();
    // Sets the flag directly because Destroy would erase from the list being walked.
    for (const auto& ad : s.live) ad->_destroyed = true;
    s.live.clear();
    s.mainThreadEvents = false;
    s.warnedOffMainThread = false;
    s.initializeCalled = false;
    s.configuration.reset();
    s.nextRequest = 1;
    s.testOptions.reset();
    s.assetOptions.reset();
    for (auto& script : s.scriptedLoads) script.clear();
    s.scriptedViewers.clear();
    s.presenter.reset();
    s.log.clear();
    s.random.Seed(0x5EEDADull);
}

void AdNetwork::Note(std::string line) {
    std::vector<std::string>& log = State().log;
    // A long session would otherwise grow the log for ever; tests look at recent calls.
    if (log.size() >= 100000) log.erase(log.begin(), log.begin() + 50000);
    log.push_back(std::move(line));
}

uint64_t AdNetwork::NextId() {
    return State().nextAdId++;
}

void AdNetwork::Register(std::shared_ptr<SimulatedAd> ad) {
    State().live.push_back(std::move(ad));
}

void AdNetwork::Unregister(const SimulatedAd& ad) {
    auto& live = State().live;
    // The caller may hold only this reference; keep the ad alive until it has left the list.
    std::shared_ptr<SimulatedAd> keep;
    // Matches by address; an ad is registered once, so the search can stop at the first hit.
    for (auto it = live.begin(); it != live.end(); ++it) {
        if (it->get() == &ad) {
            keep = std::move(*it);
            live.erase(it);
            break;
        }
    }
}
}  // namespace Engine
