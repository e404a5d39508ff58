/*
 * Times the fracturing of a generated rock for several fragment counts and mesh densities. The
 * rock and settings are built once, and only the Fracture call with its result is timed.
 */
#include <benchmark/benchmark.h>

#include "engine/Geometry/Fracture.h"
#include "tests/engine/Geometry/GeometryFixtures.h"

namespace {

// A rock 0.9 units across of 1,280 triangles (three subdivisions) or 20,480 (five), fractured at pick time.
void BM_FractureRock(benchmark::State& state) {
    const Engine::MeshData rock = GeometryFixtures::NoisyRock(static_cast<int>(state.range(1)), 0.45f);
    Engine::FractureSettings settings;
    // The first argument is the fragment count; the second, read above, is the subdivision count.
    settings.AmountOfFragments = static_cast<int>(state.range(0));
    settings.Decompose = true;
    int seed = 1;
    std::size_t fragments = 0;
    for (auto _ : state) {
        const Engine::FractureResult result = Engine::Fracture(rock, "Stone(Clone)", settings, seed);
        fragments = result.Fragments.size();
        benchmark::DoNotOptimize(result.Fragments.data());
        // The seed runs from 1 to 100 and then returns to 1 (100 % 100 + 1), so the time is
        // averaged over different break patterns.
        seed = seed % 100 + 1;
    }
    state.counters["fragments"] = static_cast<double>(fragments);
    state.counters["triangles"] = static_cast<double>(rock.Submeshes[0].size() / 3);
}
BENCHMARK(BM_FractureRock)
    ->ArgNames({"fragments", "subdivisions"})
    ->Args({30, 3})
    ->Args({60, 3})
    ->Args({100, 3})
    ->Args({100, 5})
    ->Unit(benchmark::kMillisecond);

}  // namespace
