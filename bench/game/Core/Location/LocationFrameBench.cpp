/*
 * Measures one idle headless frame of a populated location. Building the fixture resets the player
 * loop, then seeds the random generator and registers the game's types before it loads assets or
 * instantiates templates. The benchmark runs a single frame on the clock and then, with the clock
 * paused, tops the boosters up in the same container that the icon row was set up with. The
 * fixture is a local, so each call of the benchmark function builds and tears down its own scene.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Data/Resources.h"
#include "engine/Data/SceneFile.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/UI/Canvas.h"
#include "game/Core/Boosters/TimeBoosterContainer.h"
#include "game/Core/FossilInstruments/FossilInstrumentInteract.h"
#include "game/Core/InteractSystem/InteractInput.h"
#include "game/Core/InteractSystem/Interacteble.h"
#include "game/Core/Mechanics/PointSpawnPosition.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/Setup/GameSetup.h"
#include "game/View/Boosters/NotActiveBoosters.h"
#include "game/View/Boosters/TimeBoosterIcon.h"

namespace {
// A location as the player sees it between taps, from the game's own data: 8 rocks on the Quarry's
// spawn points, 20 pickups lying about (coin pouches and boosters), 3 running boosters with their icon
// row, the tap detector and the scene's booster sound source. One iteration is one headless frame.
struct Location {
    Location() {
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Engine::Random::InitState(21);
        Game::RegisterAllTypes();
        Engine::Screen::SetSize(540, 960);
        Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetMainCamera(true);
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(6);
        Engine::GameObject::Create("PickupInput").AddComponent<Core::InteractSystem::InteractInput>();
        Engine::GameObject& sounds = Engine::GameObject::Create("Booster sounds");
        sounds.AddComponent<View::Boosters::BoosterAudioSource>().SetAudioSource(
            &sounds.AddComponent<Engine::AudioSource>());

        Engine::GameObject* spawns = Engine::Templates::Instantiate("Prefabs/Dig/Spawns/Quarry");
        auto* points = spawns->GetComponentInChildren<Korvath::Vastrel::Mechanics::PointSpawnPosition>();
        auto* recipe = Engine::Resources::Load<Core::CompleteRock::RandomRockData>("RockData/Quarry");
        auto* interact = Engine::Resources::Load<Core::FossilInstruments::FossilInstrumentInteract>(
            "Instruments/Interact");
        recipe->Init();
        // One call can return more than one rock, so the count is checked inside the batch as
        // well. With batches of three, two calls place six, the third places two, and its last
        // rock is destroyed to keep the total at exactly eight.
        while (rocks < 8)
            for (Core::CompleteRock::IRock* rock : Core::CompleteRock::CreateRandomRocks(*recipe, interact)) {
                if (rocks == 8) {
                    rock->Destroy();
                    continue;
                }
                auto* component = dynamic_cast<Engine::Component*>(rock);
                component->GetTransform().SetParent(points->GetPoint(), false);
                ++rocks;
            }

        const char* lying[] = {"Prefabs/Pickups/CoinPouch/Quarry", "Prefabs/Boosters/IronGrip",
                               "Prefabs/Boosters/HeavyHand", "Prefabs/Boosters/Toolkit",
                               "Prefabs/Pickups/AmberShard"};
        // Each of the five templates is used four times. Pickup 7, for example, is a HeavyHand at
        // x = -2 and y = -4.0: x grows by one per pickup, while y cycles through -4.2, -4.0 and
        // -3.8.
        for (int i = 0; i < 20; ++i) {
            Engine::GameObject* pickup = Engine::Templates::Instantiate(lying[i % 5]);
            pickup->GetTransform().SetPosition({-9.0f + i, -4.2f + 0.2f * (i % 3), -0.5f});
        }

        container = Engine::Resources::Load<Core::Boosters::TimeBoosterContainer>("Boosters/TimeContainer");
        Engine::GameObject& canvas = Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        // The row starts inactive so that its creator component has the prefab, container and
        // parent before activation.
        Engine::GameObject& row = Engine::GameObject::CreateInactive("Booster icons", &canvas.GetTransform());
        row.AddComponent<View::Boosters::TimeBoosterIconCreator>().Setup("Prefabs/UI/BoosterIcon", container,
                                                                         &row.GetTransform());
        row.SetActive(true);
        KeepThreeRunning();
        // Two frames run here, before the measurement, so work that new objects do in their first
        // frames is not timed.
        Engine::PlayerLoop::RunFrames(2);
    }
    ~Location() {
        Engine::PlayerLoop::Reset();
        Engine::Resources::UnloadAll();
    }
    // Boosters that end while the benchmark runs are replaced, so every measured frame has three.
    void KeepThreeRunning() {
        const char* running[] = {"Prefabs/Boosters/IronGrip", "Prefabs/Boosters/HeavyHand",
                                 "Prefabs/Boosters/GoldRush"};
        // The loop ends only when the container holds three, so Interact has to add the booster to
        // this same container. If each one adds an entry, the first call uses the templates in
        // order, and since next is kept between calls, the first replacement is an IronGrip again.
        while (container->Boosters().size() < 3) {
            Engine::GameObject* booster = Engine::Templates::Instantiate(running[next++ % 3]);
            booster->GetComponent<Core::InteractSystem::Interacteble>()->Interact();
        }
    }

    Core::Boosters::TimeBoosterContainer* container = nullptr;
    int rocks = 0;
    int next = 0;
};

void BM_LocationFrame(benchmark::State& state) {
    // Declared before the location, so it is destroyed after it and covers the log output of both
    // set-up and teardown.
    Engine::LogCapture quiet;
    Location location;
    for (auto _ : state) {
        Engine::PlayerLoop::RunFrames(1);
        state.PauseTiming();
        location.KeepThreeRunning();
        state.ResumeTiming();
    }
    state.counters["boosters"] = static_cast<double>(location.container->Boosters().size());
    state.counters["components"] = Engine::PlayerLoop::ActiveComponentCount();
}
BENCHMARK(BM_LocationFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
