/*
 * Times one raycast against 100 mesh colliders placed in a grid under one parent. Ball makes the
 * mesh that all the pieces share, and the benchmark checks once that the ray hits before it starts
 * timing.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Physics.h"

namespace {
// A closed sphere of `slices` x `stacks` quads: 2 * slices * (stacks - 1) triangles (200 for 10 x 11).
Engine::MeshData Ball(float radius, int slices, int stacks) {
    Engine::MeshData mesh;
    auto& tris = mesh.Submeshes.emplace_back();
    mesh.Positions.emplace_back(0, radius, 0);
    for (int i = 1; i < stacks; ++i) {
        float phi = 3.14159265f * i / stacks;
        for (int j = 0; j < slices; ++j) {
            float theta = 2 * 3.14159265f * j / slices;
            mesh.Positions.emplace_back(radius * std::sin(phi) * std::cos(theta), radius * std::cos(phi),
                                        radius * std::sin(phi) * std::sin(theta));
        }
    }
    mesh.Positions.emplace_back(0, -radius, 0);
    // Maps ring i (from 1) and slice j to a vertex index; vertex 0 is the top pole. The modulo
    // closes the ring: with 10 slices, ring(2, 10) equals ring(2, 0), which is 11.
    auto ring = [slices](int i, int j) { return static_cast<uint32_t>(1 + (i - 1) * slices + (j % slices)); };
    uint32_t bottom = static_cast<uint32_t>(mesh.Positions.size() - 1);
    for (int j = 0; j < slices; ++j) {
        // The caps and the bands between rings are wound the same way, with right-handed normals
        // pointing outwards.
        tris.insert(tris.end(), {0, ring(1, j + 1), ring(1, j)});
        tris.insert(tris.end(), {bottom, ring(stacks - 1, j), ring(stacks - 1, j + 1)});
    }
    for (int i = 1; i + 1 < stacks; ++i)
        for (int j = 0; j < slices; ++j)
            tris.insert(tris.end(), {ring(i, j), ring(i, j + 1), ring(i + 1, j + 1), ring(i, j), ring(i + 1, j + 1),
                                     ring(i + 1, j)});
    mesh.RecalculateBounds();
    return mesh;
}

// A rock of 100 non-convex pieces of 200 triangles each on the "Stone" layer, hit by a tap ray.
void BM_RaycastIntoRock(benchmark::State& state) {
    Engine::PlayerLoop::Reset();
    int stone = Engine::LayerMask::NameToLayer("Stone");
    Engine::GameObject& rock = Engine::GameObject::Create("Rock");
    auto mesh = std::make_shared<const Engine::MeshData>(Ball(0.11f, 10, 11));
    for (int i = 0; i < 100; ++i) {
        Engine::GameObject& piece = Engine::GameObject::Create("Piece", &rock.GetTransform());
        piece.SetLayer(stone);
        // Five by five by four places, 0.2 apart: piece 37 has steps 2, 2 and 1, so it sits at (0,
        // 0, -0.1).
        piece.GetTransform().SetLocalPosition({(i % 5) * 0.2f - 0.4f, (i / 5 % 5) * 0.2f - 0.4f, (i / 25) * 0.2f - 0.3f});
        piece.AddComponent<Engine::MeshCollider>().SetSharedMesh(mesh);
    }
    Engine::LayerMask mask = Engine::LayerMask::GetMask("Stone");
    Engine::Ray ray({0.03f, 0.05f, -10}, {0.01f, 0.02f, 1});
    // A miss would time the wrong case, so it is reported as an error and the loop below does not
    // run. At z = -0.3 the ray is near (0.13, 0.24), inside piece 18, whose centre is at (0.2,
    // 0.2).
    if (Engine::Physics::Raycast(ray, 100, mask) == std::nullopt) state.SkipWithError("the ray missed the rock");
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Physics::Raycast(ray, 100, mask));
    Engine::PlayerLoop::Reset();
}
BENCHMARK(BM_RaycastIntoRock)->Unit(benchmark::kMicrosecond);
}  // namespace
