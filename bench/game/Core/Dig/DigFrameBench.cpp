#include <benchmark/benchmark.h>

#include "bench/game/Core/Dig/TapAndDragCycle.h"
#include "game/Core/StoneGeneration/FractureArg.h"
#include "tests/game/View/RockInput/DigInputFixture.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {

// The dig input rig of the tests, set up once: a rock of about 100 pieces in hand under the camera.
class Rig : public DigTest::DigInputCase {
public:
    void TestBody() override {}
    void Up() { SetUp(); }
    void Down() { TearDown(); }
    Core::CompleteRock::SedimentaryRock* HundredPieceRock() {
        // The fracture settings are loaded with the rig's containers; the loaded asset takes the bench's
        // amount.
        QuovarTest::SetEditorFields(*Core::FossilAndStone::FractureArg::StoneExample(),
                                    {{"amountOfFragments", 100}});
        return HoldForDig(SoftRock(5));
    }
    using DigInputCase::Frame;
    using DigInputCase::holder;
    using DigInputCase::strikes;
    Core::CompleteRock::SedimentaryRock* rock = nullptr;
};

// One frame while the rock is dragged and, every eighth frame, struck by a tap (the cycle of
// TapAndDragCycle.h).
void BM_DigFrameDraggedAndStruck(benchmark::State& state) {
    Rig rig;
    rig.Up();
    rig.rock = rig.HundredPieceRock();
    rig.rock->Fossil().Core()->HealthImplementation().Init(1e9f, -1);
    state.counters["pieces"] = static_cast<double>(rig.rock->Stone().Compound()->StonePieces().size());
    int frame = 0;
    glm::vec2 centre(270, 480);
    for (auto _ : state) {
        DigBench::QueueTapAndDrag(frame++, centre);
        rig.Frame();
    }
    state.counters["strikes"] = static_cast<double>(rig.strikes);
    state.counters["left"] = rig.holder->Current() == rig.rock
                                 ? static_cast<double>(rig.rock->Stone().Compound()->StonePieces().size())
                                 : -1;
    rig.Down();
}
BENCHMARK(BM_DigFrameDraggedAndStruck)->Unit(benchmark::kMicrosecond);
}  // namespace
