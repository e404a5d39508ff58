/*
 * Times two steps of breaking a stone: a tap that kills a piece and recalculates what is still
 * attached, and the merging of the remaining pieces' meshes. Both use the same hand-built rock,
 * whose constructor connects the pieces, compound, graph nodes, searcher and watcher without
 * content files. The watcher's mesh signal sets a flag on the rock, which the tap benchmark
 * checks. The watcher is built on raw pointers to scene components, so rocks are destroyed before
 * the player loop is reset.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Data/Reflector.h"
#include "engine/Geometry/MeshCombine.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Render/MeshFilter.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/Core/Stone/StonePiecesWatcher.h"
#include "game/Pathfinding/AttachedToCenterSearcher.h"
#include "game/Pathfinding/TouchingNeighborLinker.h"

namespace {
using namespace Core::Stone;
using namespace Core::Pathfinding;
using namespace Core::FossilInstruments;

std::shared_ptr<Engine::Mesh> Cube(float edge) {
    Engine::MeshData mesh;
    float h = edge / 2;
    // The three bits of i choose the signs of x, y and z, so corner 5 (binary 101) is (h, -h, h).
    // The index list below relies on this numbering.
    for (int i = 0; i < 8; ++i) mesh.Positions.emplace_back(i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h);
    // Two triangles per face, wound so that each right-hand normal points out of the cube;
    // swapping two indices of a triple would turn that triangle inward.
    mesh.Submeshes.push_back({0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                              2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
    mesh.RecalculateBounds();
    return std::make_shared<Engine::Mesh>(std::move(mesh));
}

template <class T>
std::unique_ptr<T> FromJson(const char* json) {
    auto asset = Engine::ScriptableObject::CreateInstance<T>();
    Engine::DataContext context;
    Engine::ReadFields(Engine::Json::parse(json), *asset, context);
    return asset;
}

// A rock of 100 stone pieces (a 5x5x4 block of 0.2 cubes) around a fossil core at one face, assembled as
// the rock creation does, with an instrument that kills a piece in one tap.
struct Rock {
    std::unique_ptr<StonePieceStats> stats = FromJson<StonePieceStats>(R"({"fragility": 0.5, "maxBaseHealth": [2]})");
    std::unique_ptr<StandardFossilInstrumentData> data =
        FromJson<StandardFossilInstrumentData>(R"({"strength": 4, "damage": [5], "costPerLevel": [0], "restoreCostPerLevel": [0]})");
    std::unique_ptr<FossilInstrument> instrument = Engine::ScriptableObject::CreateInstance<FossilInstrument>();
    std::unique_ptr<FossilInstrumentBox> box = FromJson<FossilInstrumentBox>("{}");
    std::unique_ptr<StonePiecesWatcher> watcher;
    std::vector<StonePiece> pieces;
    StonePiecesCompound* compound = nullptr;
    // Set by the watcher's signal and not cleared here, so it can vouch for only one tap per rock.
    bool meshStale = false;
    Engine::Connection meshFlag;

    Rock() {
        instrument->SetData(data.get());
        instrument->Init(1, -1);
        box->ChangeInstrument(instrument.get());
        auto& root = Engine::GameObject::Create("StonePiecesRoot");
        auto mesh = Cube(0.2f);
        auto& fossil = Engine::GameObject::Create("Fossil", &root.GetTransform());
        fossil.GetTransform().SetLocalPosition({0.4f, 0.4f, -0.2f});
        // The aliasing shared_ptr points at the mesh data but keeps the whole Mesh alive, the same
        // one the 100 pieces share.
        fossil.AddComponent<Engine::MeshCollider>().SetSharedMesh(std::shared_ptr<const Engine::MeshData>(mesh, &mesh->GetData()));
        auto& center = fossil.AddComponent<CenterNode>();
        std::vector<LayerNode*> layers;
        for (int i = 0; i < 100; ++i) {
            auto& object = Engine::GameObject::Create("Stone_frag_" + std::to_string(i), &root.GetTransform());
            // The index counts along x, then y, then z. Piece 12 is at column 2, row 2, layer 0,
            // so (0.4, 0.4, 0), one cube edge from the fossil at (0.4, 0.4, -0.2): the two share a
            // face.
            object.GetTransform().SetLocalPosition({0.2f * float(i % 5), 0.2f * float(i / 5 % 5), 0.2f * float(i / 25)});
            object.AddComponent<Engine::MeshFilter>().SetSharedMesh(mesh);
            auto& health = object.AddComponent<StoneHealthPiece>();
            health.Init(*stats, StoneLevel(1.5f, 1), -1);
            auto& collider = object.AddComponent<StoneColliderPiece>();
            collider.Init(nullptr, health);
            auto& node = object.AddComponent<LayerNode>();
            layers.push_back(&node);
            pieces.emplace_back(&collider, nullptr, &node, &health, stats.get(), nullptr);
        }
        compound = &root.AddComponent<StonePiecesCompound>();
        compound->Init(pieces);
        auto& searcher = root.AddComponent<AttachedToCenterSearcher>();
        searcher.Init(&center, layers);
        std::vector<PieceNode*> nodes(layers.begin(), layers.end());
        // The core is linked along with the pieces; without it, no link would join them to the
        // centre the searcher was given.
        nodes.push_back(&center);
        TouchingNeighborLinker::Link(nodes);
        watcher = std::make_unique<StonePiecesWatcher>(compound, &searcher);
        // The callback keeps this Rock's address, so a Rock must stay where it was built. Holding
        // each one by unique_ptr lets the tap benchmark's vector grow without moving them.
        meshFlag = watcher->OnNeedUpdateMesh().Add([this] { meshStale = true; });
    }

    // The tap: the instrument kills the piece, then the watcher drops what fell and flags the mesh.
    void Tap(int piece) {
        box->Interact(*pieces[static_cast<size_t>(piece)].Core(), {});
        watcher->NeedRecalculate();
    }

    Engine::CombinedMesh MergeWholePieces() const {
        std::vector<Engine::MeshCombineInput> inputs;
        for (const StonePiece* piece : compound->StonePiecesInRenderGroup()) {
            Engine::MeshCombineInput input;
            input.Mesh = &piece->Core()->GetGameObject().GetComponent<Engine::MeshFilter>()->GetSharedMesh()->GetData();
            // The pieces share one cube mesh around its own origin, so only this matrix tells them
            // apart in the merged result.
            input.Transform = piece->Core()->GetTransform().LocalToWorldMatrix();
            input.MaterialIds = {1};
            inputs.push_back(input);
        }
        return Engine::CombineMeshes(inputs);
    }
};

// Tapping piece 1 (next to the core's corner) leaves the rest attached; piece 12 sits in the block's middle,
// against the core. Each iteration taps a batch of freshly built rocks that have run their first frame, once
// each, so every tap meets the state a player's first tap meets; per_tap is the time of one.
void BM_TapToDetachedAndMeshFlagged(benchmark::State& state) {
    constexpr int kRocks = 16;
    Engine::Log::SetEchoToStderr(false);
    Engine::PlayerLoop::Reset();
    std::vector<std::unique_ptr<Rock>> rocks;
    for (auto _ : state) {
        state.PauseTiming();
        rocks.clear();
        Engine::PlayerLoop::Reset();
        for (int i = 0; i < kRocks; ++i) rocks.push_back(std::make_unique<Rock>());
        Engine::PlayerLoop::RunFrame();
        state.ResumeTiming();
        for (const auto& rock : rocks) rock->Tap(static_cast<int>(state.range(0)));
        state.PauseTiming();
        for (const auto& rock : rocks)
            if (!rock->meshStale) state.SkipWithError("the mesh was not flagged");
        state.ResumeTiming();
    }
    rocks.clear();
    Engine::PlayerLoop::Reset();
    // The rate is 16 taps times the iterations over the timed seconds, and the inversion turns it
    // into time per tap: 10 iterations in 320 microseconds are 160 taps, or 2 microseconds each.
    state.counters["per_tap"] = benchmark::Counter(
        kRocks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TapToDetachedAndMeshFlagged)->Arg(1)->Arg(12)->Unit(benchmark::kMicrosecond);

// The rock is tapped once before the loop, so the merges run on the render group as it stands
// after that tap, and each iteration repeats the same work.
void BM_MergedMeshRebuild(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    Engine::PlayerLoop::Reset();
    {
        Rock rock;
        rock.Tap(12);
        for (auto _ : state) benchmark::DoNotOptimize(rock.MergeWholePieces());
    }
    Engine::PlayerLoop::Reset();
}
BENCHMARK(BM_MergedMeshRebuild)->Unit(benchmark::kMicrosecond);
}  // namespace
