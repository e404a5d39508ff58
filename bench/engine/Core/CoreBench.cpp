/*
 * Measures three costs of the engine's core: a frame over many updating components, the mass
 * disabling of components that have not started yet, and the raising of an event. The benchmarks
 * share the static PlayerLoop, so each resets it before creating objects and again when done,
 * which keeps one benchmark's objects out of the next one's frames.
 */
#include <benchmark/benchmark.h>

#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"

namespace {
using namespace Engine;

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += Time::DeltaTime(); }
};

// One frame over 10,000 updating components on 1,000 objects.
void BM_FrameOverTenThousandComponents(benchmark::State& state) {
    PlayerLoop::Reset();
    ManualClock& clock = PlayerLoop::UseManualClock();
    for (int i = 0; i < 1000; ++i) {
        GameObject& go = GameObject::Create("object");
        for (int c = 0; c < 10; ++c) go.AddComponent<Spinner>();
    }
    for (auto _ : state) {
        // The clock is stepped by hand before the frame runs, so DeltaTime does not depend on how
        // fast the benchmark goes.
        clock.Advance(1.0 / 60.0);
        PlayerLoop::RunFrame();
    }
    PlayerLoop::Reset();
}
BENCHMARK(BM_FrameOverTenThousandComponents)->Unit(benchmark::kMicrosecond);

// A scene whose components are all switched off before its first frame (as a loaded level hides what waits
// for later), then that frame: each disable leaves the start queue in constant time.
void BM_DisabledBeforeTheFirstFrame(benchmark::State& state) {
    std::vector<Spinner*> spinners;
    for (auto _ : state) {
        // A component can miss its first frame only once, so the scene is rebuilt for each
        // iteration, with the timer paused.
        state.PauseTiming();
        PlayerLoop::Reset();
        PlayerLoop::UseManualClock();
        spinners.clear();
        for (int64_t i = 0; i < state.range(0); ++i)
            spinners.push_back(&GameObject::Create("object").AddComponent<Spinner>());
        state.ResumeTiming();
        for (Spinner* spinner : spinners) spinner->SetEnabled(false);
        PlayerLoop::RunFrame();
    }
    state.SetComplexityN(state.range(0));
    PlayerLoop::Reset();
}
// The sizes are 1,024, 4,096 and 16,384 components; the fit to O(N) shows whether one disable
// stays constant in cost.
BENCHMARK(BM_DisabledBeforeTheFirstFrame)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 14)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

struct Listener : Component {
    int sum = 0;
    void OnValue(int v) { sum += v; }
};

void BM_RaiseWithTenListeners(benchmark::State& state) {
    PlayerLoop::Reset();
    Event<int> event;
    GameObject& go = GameObject::Create("listeners");
    std::vector<Connection> connections;
    int total = 0;
    // Five listeners are component methods and five are lambdas, so one raise goes through both
    // kinds of subscription.
    for (int i = 0; i < 5; ++i) event.Add(&go.AddComponent<Listener>(), &Listener::OnValue);
    for (int i = 0; i < 5; ++i) connections.push_back(event.Add([&total](int v) { total += v; }));
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(total);
    }
    PlayerLoop::Reset();
}
BENCHMARK(BM_RaiseWithTenListeners);
}  // namespace
