#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Animation/ParticleSystem.h"
#include "engine/Animation/Tween.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"

namespace {
using namespace Engine;

// Frames with many running tweens: the coin flights and UI fades of a busy screen.
void TweensPerFrame(benchmark::State& state) {
    PlayerLoop::Reset();
    PlayerLoop::UseManualClock();
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    for (float& v : values) Tween::Float(0, 1, 1e6f, [&v](float x) { v = x; }).SetLoops(-1, LoopType::Yoyo);
    for (auto _ : state) PlayerLoop::RunFrames(1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    PlayerLoop::Reset();
}
BENCHMARK(TweensPerFrame)->Arg(100)->Arg(1000)->Arg(10000);

// Frames of a coin burst of many particles under gravity with colour and size over life.
void ParticlesPerFrame(benchmark::State& state) {
    PlayerLoop::Reset();
    PlayerLoop::UseManualClock();
    GameObject& go = GameObject::CreateInactive("Coins");
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.rateOverTime = 0;
    ps.maxParticles = static_cast<int>(state.range(0));
    ps.startLifetime = {1e6f, 1e6f};
    ps.gravityModifier = 1;
    ps.colorOverLifetime = {{0, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
    ps.sizeOverLifetime = {{0, 1}, {1, 0}};
    go.SetActive(true);
    ps.Emit(static_cast<int>(state.range(0)));
    for (auto _ : state) ps.Simulate(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    PlayerLoop::Reset();
}
BENCHMARK(ParticlesPerFrame)->Arg(1000)->Arg(10000);
}  // namespace
