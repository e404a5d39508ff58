#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Data/Json.h"
#include "engine/Data/Resources.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"
#include "game/Setup/GameSetup.h"
#include "tests/game/Core/StoneGeneration/RockContent.h"

namespace {
using namespace Core::CompleteRock;

// The game's content plus a stone kind of the default stone settings (32 cells), set up once.
struct Content {
    Content() {
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Game::RegisterAllTypes();
        root = std::filesystem::temp_directory_path() / ("vastrel-rock-bench-" + std::to_string(::getpid()));
        RockTest::MakeRockContent(root, Engine::Paths::ContentFolder());
        Engine::Paths::SetContentFolder(root);
        stone = Core::Stone::StoneStats::LoadFromResources("TestStone");
        fossil = Core::Fossil::FossilData::LoadFromResources("Ammonite");
    }
    std::filesystem::path root;
    Core::Stone::StoneStats* stone = nullptr;
    Core::Fossil::FossilData* fossil = nullptr;
    Core::FossilAndStone::NullPieceInteract tool;
};
Content& TheContent() {
    static Content content;
    return content;
}

void EndFrame() {
    Engine::PlayerLoop::RunFrame();
}

// A fresh rock with a fossil: both fractures (nothing cached), the inside test and the assembly.
void BM_FreshRock(benchmark::State& state) {
    Content& content = TheContent();
    Engine::LogCapture quiet;
    int seed = 1;
    for (auto _ : state) {
        Core::FossilAndStone::RuntimeFracture::ClearCache();
        IRock* rock =
            RockCreator::CreateRock(content.fossil, *content.stone, 1, &content.tool, "test_a", seed);
        benchmark::DoNotOptimize(rock);
        state.PauseTiming();
        rock->Destroy();
        EndFrame();
        seed = seed % 100 + 1;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FreshRock)->Unit(benchmark::kMillisecond);

// The same rock rebuilt from its record, as at start-up: both fractures again (nothing cached), the
// name match and the assembly. `cached` keeps the fractures of earlier rebuilds, as a second restore of
// the same rock in one run would.
void RebuildFromRecord(benchmark::State& state, bool cached) {
    Content& content = TheContent();
    Engine::LogCapture quiet;
    IRock* made = RockCreator::CreateRock(content.fossil, *content.stone, 1, &content.tool, "test_a", 42);
    const auto& pieces = made->Stone().Compound()->StonePieces();
    for (size_t i = 0; i < pieces.size(); i += 3) pieces[i].Core()->GetDamage(0.5f);
    std::string text = Engine::ToJson(made->CreateSave());
    made->Destroy();
    EndFrame();
    for (auto _ : state) {
        if (!cached) Core::FossilAndStone::RuntimeFracture::ClearCache();
        SedimentaryRockSave save;
        Engine::FromJson(text, save);
        IRock* rock = RockCreator::CreateFromSave(save, &content.tool);
        benchmark::DoNotOptimize(rock);
        state.PauseTiming();
        rock->Destroy();
        EndFrame();
        state.ResumeTiming();
    }
}
void BM_RebuildFromRecord(benchmark::State& state) {
    RebuildFromRecord(state, false);
}
void BM_RebuildFromRecordCached(benchmark::State& state) {
    RebuildFromRecord(state, true);
}
BENCHMARK(BM_RebuildFromRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildFromRecordCached)->Unit(benchmark::kMillisecond);

}  // namespace
