#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <vector>

#include "bench/game/Core/Dig/TapAndDragCycle.h"
#include "engine/Core/Paths.h"
#include "engine/Render/Gl/Window.h"
#include "engine/Render/Light.h"
#include "tests/engine/Render/VirtualDisplay.h"
#include "tests/game/View/RockInput/DigInputFixture.h"

namespace {

// The dig input rig of the tests drawn through GL (Mesa's software GL under Xvfb when no display is set):
// a rock of about 100 pieces in hand under the camera, lit by a sun.
class Rig : public DigTest::DigInputCase {
public:
    void TestBody() override {}
    bool Up() {
        EngineTest::UseSoftwareGl();
        if (!display.Ready()) return false;
        HundredPieceContent();
        SetUp();
        // After the rig's set-up: it resets the input, which would drop the window's event source.
        window = Engine::Window::Open(Engine::WindowOptions{"Vastrel dig", 540, 960, false, false});
        if (window == nullptr) return false;
        Engine::GameObject::Create("Sun").AddComponent<Engine::Light>().GetTransform().SetEulerAngles(
            {35, 25, 0});
        return true;
    }
    void Down() {
        window.reset();
        TearDown();
        Engine::Paths::SetContentFolder(content);
        std::error_code ec;
        std::filesystem::remove_all(copy, ec);
    }
    // The rig copies the game's fracture settings from the content folder as it sets up (and loads them
    // then), so the bench's amount goes into a content folder of its own: links to the game's data, with
    // a private fracture setting.
    void HundredPieceContent() {
        namespace fs = std::filesystem;
        content = Engine::Paths::ContentFolder();
        copy = fs::temp_directory_path() / ("vastrel-whole-frame-" + std::to_string(::getpid()));
        fs::remove_all(copy);
        fs::create_directories(copy / "resources");
        for (const fs::directory_entry& entry : fs::directory_iterator(content))
            if (entry.path().filename() != "resources")
                fs::create_symlink(entry.path(), copy / entry.path().filename());
        for (const fs::directory_entry& entry : fs::directory_iterator(content / "resources"))
            if (entry.path().filename() != "SplitBehavior")
                fs::create_symlink(entry.path(), copy / "resources" / entry.path().filename());
        fs::copy(content / "resources" / "SplitBehavior", copy / "resources" / "SplitBehavior");
        std::ofstream(copy / "resources" / "SplitBehavior" / "StoneExample.json")
            << R"({"type": "FractureArg", "absoluteSize": 0.01, "relativeSize": 2, "amountOfFragments": 100,
                  "removeCollinear": true, "decompose": true, "inputPrecap": false})";
        Engine::Paths::SetContentFolder(copy);
    }
    Core::CompleteRock::SedimentaryRock* HundredPieceRock() { return HoldForDig(SoftRock(5)); }
    using DigInputCase::Centre;
    using DigInputCase::Frame;
    using DigInputCase::strikes;
    EngineTest::VirtualDisplay display;
    std::filesystem::path content, copy;
    std::unique_ptr<Engine::Window> window;
};

// 1,000 whole frames (input, game code, physics, GL draw and present) while the rock in hand is dragged
// and, every eighth frame, struck by a tap that breaks pieces off; the median and the slowest frame (ms).
void BM_DigWholeFrameStruck(benchmark::State& state) {
    Rig rig;
    if (!rig.Up()) {
        state.SkipWithError("no display for GL");
        return;
    }
    Core::CompleteRock::SedimentaryRock* rock = rig.HundredPieceRock();
    rock->Fossil().Core()->HealthImplementation().Init(1e9f, -1);
    double pieces = static_cast<double>(rock->Stone().Compound()->StonePieces().size());
    std::vector<double> frames;
    frames.reserve(1000);
    double slowestStrike = 0;
    int frame = 0;
    glm::vec2 centre = rig.Centre();
    for (auto _ : state) {
        DigBench::QueueTapAndDrag(frame++, centre);
        auto start = std::chrono::steady_clock::now();
        rig.Frame();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (frame % 8 == 2) slowestStrike = std::max(slowestStrike, frames.back());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["pieces"] = pieces;
    state.counters["median_frame_ms"] = frames[frames.size() / 2];
    state.counters["slowest_frame_ms"] = frames.back();
    // The frames with a tap's release, where the strike breaks pieces off.
    state.counters["slowest_strike_frame_ms"] = slowestStrike;
    state.counters["strikes"] = rig.strikes;
    rig.Down();
}
BENCHMARK(BM_DigWholeFrameStruck)->Unit(benchmark::kMillisecond)->Iterations(1000);
}  // namespace
