/*
 * Times the merging of a fractured rock's fragments into one mesh. The rock is fractured once
 * before the loop with a fixed seed, so each pass combines the same inputs.
 */
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Geometry/Fracture.h"
#include "engine/Geometry/MeshCombine.h"
#include "tests/engine/Geometry/GeometryFixtures.h"

namespace {

// The rock's merged mesh of its 100 undamaged fragments, rebuilt whenever the render group changes.
void BM_CombineHundredFragments(benchmark::State& state) {
    const Engine::MeshData rock = GeometryFixtures::NoisyRock(3, 0.45f);
    Engine::FractureSettings settings;
    settings.AmountOfFragments = 100;
    const Engine::FractureResult result = Engine::Fracture(rock, "Stone(Clone)", settings, 1);
    // The inputs hold pointers to the meshes inside result, so result must stay alive and
    // unchanged while they are in use. Each translation moves a fragment to its own Center.
    std::vector<Engine::MeshCombineInput> inputs;
    for (const auto& fragment : result.Fragments)
        inputs.push_back({&fragment.Mesh, glm::translate(glm::mat4(1.0f), fragment.Center), {1, 2}, false});
    std::size_t vertices = 0;
    for (auto _ : state) {
        const Engine::CombinedMesh combined = Engine::CombineMeshes(inputs);
        vertices = combined.Mesh.VertexCount();
        benchmark::DoNotOptimize(combined.Mesh.Positions.data());
    }
    // Reports how many fragments were really combined, next to the vertex count of the last merged
    // mesh.
    state.counters["inputs"] = static_cast<double>(inputs.size());
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_CombineHundredFragments)->Unit(benchmark::kMicrosecond);

}  // namespace
