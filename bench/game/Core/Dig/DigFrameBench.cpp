#include <benchmark/benchmark.h>

#include "tests/game/View/RockInput/DigInputFixture.h"

namespace {

// The dig input rig of the tests, set up once: a rock of about 100 pieces in hand under the camera.
class Rig : public DigTest::DigInputCase {
public:
    void TestBody() override {}
    void Up() { SetUp(); }
    void Down() { TearDown(); }
    Core::CompleteRock::SedimentaryRock* HundredPieceRock() {
        // The content links the game's fracture settings; a private copy takes the bench's amount.
        std::filesystem::path split = root / "resources" / "SplitBehavior";
        std::filesystem::remove(split);
        std::filesystem::copy(previousContent / "resources" / "SplitBehavior", split,
                              std::filesystem::copy_options::recursive);
        Write("SplitBehavior/StoneExample",
              R"({"type": "FractureArg", "absoluteSize": 0.01, "relativeSize": 2,
            "amountOfFragments": 100, "removeCollinear": true, "decompose": true, "inputPrecap": false})");
        return HoldForDig(SoftRock(5));
    }
    using DigInputCase::Frame;
    Core::CompleteRock::SedimentaryRock* rock = nullptr;
};

// One frame while the rock is dragged (a move every frame) and, every fourth frame, struck by a tap.
void BM_DigFrameDraggedAndStruck(benchmark::State& state) {
    Rig rig;
    rig.Up();
    rig.rock = rig.HundredPieceRock();
    rig.rock->Fossil().Core()->HealthImplementation().Init(1e9f, -1);
    state.counters["pieces"] = static_cast<double>(rig.rock->Stone().Compound()->StonePieces().size());
    int frame = 0;
    glm::vec2 centre(270, 480);
    for (auto _ : state) {
        switch (frame++ % 8) {
            case 0:
                Engine::Input::QueueMouseButton(0, true, centre);
                break;
            case 1:
                Engine::Input::QueueMouseButton(0, false, centre);
                break;  // a tap: a strike
            case 2:
                Engine::Input::QueueMouseButton(0, true, centre);
                break;
            case 7:
                Engine::Input::QueueMouseButton(0, false, centre + glm::vec2(40, 0));
                break;
            default:
                Engine::Input::QueueMouseMove(centre + glm::vec2(8.0f * static_cast<float>(frame % 8), 0));
        }
        rig.Frame();
    }
    rig.Down();
}
BENCHMARK(BM_DigFrameDraggedAndStruck)->Unit(benchmark::kMicrosecond);
}  // namespace
