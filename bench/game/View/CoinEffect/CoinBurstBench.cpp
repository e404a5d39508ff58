/*
 * Measures what one player-loop frame costs while a burst of coins is running. The setup creates
 * the objects the starter needs, wires them in by name through reflected fields, and only then
 * activates the starter and launches the burst. The burst size is the benchmark argument, and the
 * timed loop does nothing but run single frames of 1/60 second on the manual clock.
 */
#include <benchmark/benchmark.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Json.h"
#include "engine/Data/Reflector.h"
#include "game/View/CoinEffect/MoneyStarter.h"
#include "game/View/RegisterTypes.h"

// One frame of a 200-coin burst: the parallel pass over every coin and the placing of their transforms.
namespace {
class Objects final : public Engine::DataContext {
public:
    // Borrowed pointers, keyed by the names the field data uses; the objects must live until
    // ReadFields returns.
    std::map<std::string, Engine::Object*> objects;
    void ReadReference(const Engine::Json& value, Engine::ReferenceSlot slot) override {
        if (!value.is_object() || !value.contains("ref"))
            return DataContext::ReadReference(value, std::move(slot));
        // An unknown name makes at() throw, so a typo in the setup stops the run instead of
        // leaving a field unset.
        slot.assign(objects.at(value["ref"].get<std::string>()));
    }
};

void BM_CoinBurstFrame(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count, so
    // each call starts from a reset loop and builds its own objects.
    Engine::PlayerLoop::Reset();
    Engine::PlayerLoop::UseManualClock();
    View::RegisterTypes();
    Engine::Random::InitState(1);
    auto& coin = Engine::GameObject::CreateInactive("Coin");
    auto& start = Engine::GameObject::Create("Start");
    auto& end = Engine::GameObject::Create("End");
    end.GetTransform().SetPosition({900, 1800, 0});
    auto& pool = Engine::GameObject::Create("Pool");
    // Created inactive so that the starter's fields are filled before SetActive(true) below.
    auto& object = Engine::GameObject::CreateInactive("Coins");
    auto& starter = object.AddComponent<View::CoinEffect::MoneyStarter>();
    Objects context;
    context.objects = {{"Coin", &coin.GetTransform()},
                       {"Start", &start.GetTransform()},
                       {"End", &end.GetTransform()},
                       {"Pool", &pool.GetTransform()}};
    Engine::ReadFields({{"_object_PREFAB", {{"ref", "Coin"}}},
                        {"_startTransform", {{"ref", "Start"}}},
                        {"_endTransform", {{"ref", "End"}}},
                        {"_parent", {{"ref", "Pool"}}},
                        {"_time", 1e9},
                        {"_startPullObjectCount", 200}},
                       starter, context);
    object.SetActive(true);
    starter.StartAnimation({500, 500, 0}, static_cast<int>(state.range(0)));
    for (auto _ : state) Engine::PlayerLoop::RunFrames(1, 1.0 / 60);
    // Items are coins, not frames: 1000 iterations at argument 200 count as 200,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::PlayerLoop::Reset();
}
BENCHMARK(BM_CoinBurstFrame)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
}  // namespace
