#include "engine/Core/PlayerLoop.h"

#include <algorithm>
#include <array>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Task.h"

namespace Engine {
namespace {
struct LoopState {
    std::array<Event<>, 7> systems;
    Event<bool> paused;
    Event<> quitting;

    std::unique_ptr<IClock> clock;
    ManualClock* manual = nullptr;
    double startSeconds = 0;
    double lastSeconds = 0;
    double unpausedRealtime = 0;
    double fixedAccumulator = 0;
    bool isPaused = false;
    bool playing = true;

    // Active and enabled components in the order they were enabled; holes are compacted after each pass, and
    // outside passes once they make up half the list, so disabling many components stays linear.
    std::vector<Component*> active;
    size_t holes = 0;
    int iterating = 0;
    std::vector<Component*> startQueue;
    std::vector<ObjectHandle> destroyQueue;
};

// Real time counts from the moment a clock is installed.
void Install(LoopState& s, std::unique_ptr<IClock> clock) {
    s.clock = std::move(clock);
    s.startSeconds = s.lastSeconds = s.clock->Seconds();
}

LoopState& State() {
    static LoopState state;
    if (!state.clock) Install(state, std::make_unique<SteadyClock>());
    return state;
}

void Compact(LoopState& s);
}  // namespace

// Component internals are private; this keeps the friend access in one place.
struct ComponentAccess {
    static int32_t& Index(Component& c) { return c._loopIndex; }
    static int32_t& StartSlot(Component& c) { return c._startSlot; }
    static bool Started(const Component& c) { return c._started; }
    static void MarkStarted(Component& c) { c._started = true; }
    static bool Enabled(const Component& c) { return c._enabledState; }
};

namespace {
void Compact(LoopState& s) {
    if (s.holes == 0 || s.iterating > 0) return;
    size_t out = 0;
    for (Component* c : s.active) {
        if (c == nullptr) continue;
        ComponentAccess::Index(*c) = static_cast<int32_t>(out);
        s.active[out++] = c;
    }
    s.active.resize(out);
    s.holes = 0;
}
}  // namespace

template <class F>
void PlayerLoop::ForEachActive(F&& call) {
    LoopState& s = State();
    ++s.iterating;
    // Components enabled during the pass wait for the next one.
    size_t count = s.active.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = s.active[i];
        if (c != nullptr) call(*c);
    }
    --s.iterating;
    Compact(s);
}

Event<>& PlayerLoop::Systems(Phase phase) { return State().systems[static_cast<size_t>(phase)]; }

ManualClock& PlayerLoop::UseManualClock() {
    LoopState& s = State();
    auto clock = std::make_unique<ManualClock>();
    s.manual = clock.get();
    Install(s, std::move(clock));
    return *s.manual;
}

void PlayerLoop::UseSteadyClock() {
    LoopState& s = State();
    s.manual = nullptr;
    Install(s, std::make_unique<SteadyClock>());
}

double PlayerLoop::RealtimeSinceStartup() {
    LoopState& s = State();
    return s.clock->Seconds() - s.startSeconds;
}

double PlayerLoop::UnpausedRealtime() { return State().unpausedRealtime; }

void PlayerLoop::RunFrame() {
    LoopState& s = State();
    if (!s.playing) return;
    double now = s.clock->Seconds();
    double real = std::max(0.0, now - s.lastSeconds);
    s.lastSeconds = now;
    // Only input runs while paused, so the platform can see the resume; the pause's length never reaches
    // delays or game time.
    if (s.isPaused) {
        Systems(Phase::Input).Raise();
        return;
    }

    s.unpausedRealtime += real;
    Time::_unscaledDeltaTime = static_cast<float>(real);
    float clamped = std::min(static_cast<float>(real), Time::_maximumDeltaTime);
    Time::_deltaTime = clamped * Time::_timeScale;
    Time::_unscaledTime += real;
    Time::_time += Time::_deltaTime;
    ++Time::_frameCount;

    Systems(Phase::Input).Raise();

    s.fixedAccumulator += Time::_deltaTime;
    float step = Time::_fixedDeltaTime;
    if (step > 0) {
        while (s.fixedAccumulator >= step) {
            s.fixedAccumulator -= step;
            Systems(Phase::FixedStep).Raise();
            ForEachActive([](Component& c) {
                if (ComponentAccess::Started(c) && ComponentAccess::Enabled(c)) c.FixedUpdate();
            });
        }
    }

    Systems(Phase::UI).Raise();

    RunStarts();
    Systems(Phase::Update).Raise();
    ForEachActive([](Component& c) {
        if (ComponentAccess::Started(c) && ComponentAccess::Enabled(c)) c.Update();
    });

    Tasks::ResumeDue();

    Systems(Phase::LateUpdate).Raise();
    ForEachActive([](Component& c) {
        if (ComponentAccess::Started(c) && ComponentAccess::Enabled(c)) c.LateUpdate();
    });

    Systems(Phase::Render).Raise();
    FlushDestroyed();
    Systems(Phase::EndOfFrame).Raise();
}

void PlayerLoop::RunFrames(int count, double step) {
    LoopState& s = State();
    ManualClock* clock = s.manual ? s.manual : &UseManualClock();
    for (int i = 0; i < count && s.playing; ++i) {
        clock->Advance(step);
        RunFrame();
    }
}

void PlayerLoop::RunStarts() {
    LoopState& s = State();
    // In the order of the last enable; what a Start enables is appended and starts in the same pass.
    // Entries are read afresh by index: a Start may disable or free components further on, which clears
    // their entries.
    for (size_t i = 0; i < s.startQueue.size(); ++i) {
        Component* c = s.startQueue[i];
        if (c == nullptr) continue;
        ComponentAccess::StartSlot(*c) = -1;
        if (!ComponentAccess::Enabled(*c) || ComponentAccess::Started(*c)) continue;
        ComponentAccess::MarkStarted(*c);
        c->Start();
    }
    s.startQueue.clear();
}

void PlayerLoop::Register(Component& component) {
    LoopState& s = State();
    if (&component == &component.GetGameObject().GetTransform()) return;
    ComponentAccess::Index(component) = static_cast<int32_t>(s.active.size());
    s.active.push_back(&component);
}

void PlayerLoop::Unregister(Component& component) {
    LoopState& s = State();
    int32_t& index = ComponentAccess::Index(component);
    if (index >= 0 && static_cast<size_t>(index) < s.active.size() && s.active[index] == &component) {
        s.active[index] = nullptr;
        ++s.holes;
    }
    index = -1;
    // A component waits in the start queue at most once, in its own slot.
    int32_t& slot = ComponentAccess::StartSlot(component);
    if (slot >= 0 && static_cast<size_t>(slot) < s.startQueue.size() && s.startQueue[slot] == &component)
        s.startQueue[slot] = nullptr;
    slot = -1;
    if (s.holes * 2 >= s.active.size()) Compact(s);
}

void PlayerLoop::QueueStart(Component& component) {
    LoopState& s = State();
    ComponentAccess::StartSlot(component) = static_cast<int32_t>(s.startQueue.size());
    s.startQueue.push_back(&component);
}

void PlayerLoop::QueueDestroy(Object& object) { State().destroyQueue.push_back(object.Handle()); }

void PlayerLoop::FlushDestroyed() {
    LoopState& s = State();
    // OnDestroy hooks may destroy more objects; those go in the same flush.
    while (!s.destroyQueue.empty()) {
        std::vector<ObjectHandle> queue;
        queue.swap(s.destroyQueue);
        for (ObjectHandle handle : queue) {
            Object* object = handle.Get();
            if (object == nullptr) continue;
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                go->RunDestroyHooks();
                if (handle.IsAlive()) go->DetachFromOwner().reset();
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                component->GetGameObject().RemoveComponent(component);
            }
        }
    }
}

void PlayerLoop::SetApplicationPaused(bool paused) {
    LoopState& s = State();
    if (s.isPaused == paused) return;
    s.isPaused = paused;
    // Restart the frame clock so the pause is not taken as one long frame.
    s.lastSeconds = s.clock->Seconds();
    ForEachActive([paused](Component& c) { c.OnApplicationPause(paused); });
    s.paused.Raise(paused);
}

bool PlayerLoop::IsPaused() { return State().isPaused; }
Event<bool>& PlayerLoop::ApplicationPaused() { return State().paused; }
Event<>& PlayerLoop::ApplicationQuitting() { return State().quitting; }
bool PlayerLoop::IsPlaying() { return State().playing; }

void PlayerLoop::Quit() {
    LoopState& s = State();
    if (!s.playing) return;
    ForEachActive([](Component& c) { c.OnApplicationQuit(); });
    s.quitting.Raise();
    s.playing = false;
    Tasks::Shutdown();
    World::Reset();
}

void PlayerLoop::Reset() {
    LoopState& s = State();
    Tasks::Shutdown();
    World::Reset();
    s.destroyQueue.clear();
    s.startQueue.clear();
    s.active.clear();
    s.holes = 0;
    for (auto& system : s.systems) system.Clear();
    s.paused.Clear();
    s.quitting.Clear();
    s.isPaused = false;
    s.playing = true;
    s.fixedAccumulator = 0;
    s.unpausedRealtime = 0;
    s.manual = nullptr;
    Install(s, std::make_unique<SteadyClock>());
    Time::_deltaTime = Time::_unscaledDeltaTime = 0;
    Time::_timeScale = 1;
    Time::_time = Time::_unscaledTime = 0;
    Time::_frameCount = 0;
    WallClock::SetSource({});
}

int PlayerLoop::ActiveComponentCount() {
    Compact(State());
    return static_cast<int>(State().active.size() - State().holes);
}
}  // namespace Engine
