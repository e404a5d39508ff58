#include <benchmark/benchmark.h>

#include "engine/Geometry/Fracture.h"
#include "tests/engine/Geometry/GeometryFixtures.h"

namespace {

// A rock of about a thousand triangles (1280), 0.9 units across, fractured at pick time.
void BM_FractureRock(benchmark::State& state) {
    const Engine::MeshData rock = GeometryFixtures::NoisyRock(3, 0.45f);
    Engine::FractureSettings settings;
    settings.AmountOfFragments = static_cast<int>(state.range(0));
    settings.Decompose = true;
    int seed = 1;
    std::size_t fragments = 0;
    for (auto _ : state) {
        const Engine::FractureResult result = Engine::Fracture(rock, "Stone(Clone)", settings, seed);
        fragments = result.Fragments.size();
        benchmark::DoNotOptimize(result.Fragments.data());
        seed = seed % 100 + 1;
    }
    state.counters["fragments"] = static_cast<double>(fragments);
}
BENCHMARK(BM_FractureRock)->Arg(30)->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
