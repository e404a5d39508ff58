/*
 * Times how long a location takes to go from empty to eight drawn preview rocks, with a real
 * window and GL. One static fixture holds the window, camera, light and loaded assets for all
 * iterations; each iteration lays the previews and draws a frame on the clock, then removes them
 * off the clock. Other frames are timed by hand with a steady clock and reported as counters. If
 * the display or window cannot be had, construction stops early and the benchmark reports itself
 * skipped.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Data/Resources.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Gl/Window.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Light.h"
#include "game/Core/Common/RockHelper.h"
#include "game/Core/FossilInstruments/FossilInstrumentInteract.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/Setup/GameSetup.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "tests/engine/Render/VirtualDisplay.h"

namespace {
using namespace Core::CompleteRock;

// A Quarry location drawn through GL (Mesa's software GL under Xvfb when no display is set): the dig's
// orthographic camera, a sun, the shipped rock recipe and preview template.
struct GlLocation {
    GlLocation() {
        EngineTest::UseSoftwareGl();
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Game::RegisterAllTypes();
        Engine::Random::InitState(3);
        // The process id keeps the data of runs side by side apart, and the folder is set before
        // the memory store is reset.
        Engine::Paths::SetDataFolder(std::filesystem::temp_directory_path() /
                                     ("vastrel-location-bench-" + std::to_string(::getpid())));
        MemorySaveSystem::Memory::ResetForTests();
        if (!display.Ready()) return;
        window = Engine::Window::Open(Engine::WindowOptions{"Vastrel location", 540, 960, false, false});
        if (window == nullptr) return;
        auto& cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(6);
        camera.SetMainCamera(true);
        Engine::GameObject::Create("Sun").AddComponent<Engine::Light>().GetTransform().SetEulerAngles(
            {35, 25, 0});
        data = Engine::Resources::Load<RandomRockData>("RockData/Quarry");
        data->Init();
        interact = Engine::Resources::Load<Core::FossilInstruments::FossilInstrumentInteract>(
            "Instruments/Interact");
        converter = std::make_shared<NotReadyRockConverter>(interact, levels, data);
    }
    // The constructor can return before any asset is loaded, and Lay dereferences data, so Lay may
    // be called only when this is true.
    bool Ready() const { return window != nullptr && data != nullptr; }

    // Eight previews cut, laid on the spawn points, each rendered to its picture and made pickable, as a
    // location's start does.
    std::vector<Engine::GameObject*> Lay() {
        std::vector<Engine::GameObject*> laid;
        while (laid.size() < 8) {
            for (NotReadyRock* preview : NotReadyRockCreator::Create(*data, "Prefabs/Rocks/Preview")) {
                if (laid.size() == 8) {
                    Engine::Destroy(preview->GetGameObject());
                    continue;
                }
                int i = static_cast<int>(laid.size());
                // Two columns of four, filled left to right from the top. For i = 5 the column is
                // the right one, x = 1.6, and the row is 5 / 2 = 2, so y = 4.3 - 5.8 = -1.5.
                preview->GetTransform().SetPosition({i % 2 == 0 ? -1.6f : 1.6f, 4.3f - 2.9f * (i / 2), 0});
                Core::Common::RockHelper::AddMimics(*preview)->TakeScreenshot();
                Core::Common::RockHelper::AddSelector(*preview, converter);
                laid.push_back(&preview->GetGameObject());
            }
        }
        return laid;
    }

    // Declared before the window, so the window is destroyed first, while the display it was
    // opened on still exists.
    EngineTest::VirtualDisplay display;
    std::unique_ptr<Engine::Window> window;
    RandomRockData* data = nullptr;
    Core::FossilInstruments::FossilInstrumentInteract* interact = nullptr;
    std::shared_ptr<Korvath::Vastrel::Stones::Generation::RangeCalculateStoneLevel> levels =
        std::make_shared<Korvath::Vastrel::Stones::Generation::RangeCalculateStoneLevel>(1, 2);
    std::shared_ptr<NotReadyRockConverter> converter;
};

// From nothing lying to the first frame with all eight pictures drawn; then the worst of the next 60
// frames, and of 60 frames with nothing lying (the counters, in ms).
void BM_LocationStartWithEightPreviewRocks(benchmark::State& state) {
    // Static, so repeated calls share one window; the empty-frame baseline below is still taken
    // anew in each call.
    static GlLocation location;
    if (!location.Ready()) {
        state.SkipWithError("no display for GL");
        return;
    }
    Engine::LogCapture quiet;
    // The same frames with nothing lying: what the window and the software GL cost by themselves.
    double empty = 0;
    for (int frame = 0; frame < 60; ++frame) {
        auto start = std::chrono::steady_clock::now();
        // The game is given a fixed step of 1/60 s, whatever the frame really took; the real time
        // is what the steady clock measures.
        Engine::PlayerLoop::RunFrames(1, 1.0 / 60.0);
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        empty = std::max(empty, took.count());
    }
    double worst = 0;
    for (auto _ : state) {
        std::vector<Engine::GameObject*> laid = location.Lay();
        Engine::PlayerLoop::RunFrame();
        state.PauseTiming();
        for (int frame = 0; frame < 60; ++frame) {
            auto start = std::chrono::steady_clock::now();
            Engine::PlayerLoop::RunFrames(1, 1.0 / 60.0);
            std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            // Kept across iterations: with five of them, the counter reports the slowest of 300
            // frames.
            worst = std::max(worst, took.count());
        }
        // The rocks are destroyed and one more frame is run before the clock resumes, so their
        // removal is not charged to the next start.
        for (Engine::GameObject* rock : laid) Engine::Destroy(*rock);
        Engine::PlayerLoop::RunFrame();
        state.ResumeTiming();
    }
    state.counters["worst_later_frame_ms"] = worst;
    state.counters["worst_empty_frame_ms"] = empty;
}
BENCHMARK(BM_LocationStartWithEightPreviewRocks)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
