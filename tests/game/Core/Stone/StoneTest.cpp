/*
 * Checks how a stone reacts while its pieces are damaged, killed, cut loose and saved. The first
 * cases build a StoneRig, damage pieces through their core or kill them through their collider,
 * and where a StonePiecesWatcher is present call NeedRecalculate, which takes loose pieces from a
 * searcher, removes them and raises the mesh and all-destroyed events. The last cases leave the
 * rig out and assemble single pieces by hand to look at health, cracks, glow and sounds.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Core/PlayerLoop.h"
#include "engine/Data/Json.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/Stone/StoneInvisiblePiece.h"
#include "game/Core/Stone/StoneLinks.h"
#include "game/Core/Stone/StoneSoundPiece.h"
#include "game/Pathfinding/AttachedToCenterSearcher.h"
#include "game/Pathfinding/TouchingNeighborLinker.h"
#include "tests/game/Core/Stone/StoneRig.h"

namespace {
using namespace Core::Stone;
using Core::Pathfinding::ClusterNode;
using Core::Pathfinding::PieceNode;
using ::testing::ElementsAre;

// Reports whatever the case says is detached.
class FakeSearcher final : public Engine::Component, public Core::Pathfinding::INotAttachedPiecesSearcher {
public:
    // Hands out a copy, so the list a case filled in stays the same however often the watcher
    // asks.
    std::vector<PieceNode*> Find() override { return detached; }
    std::vector<PieceNode*> detached;
};

class StoneCase : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        // Comes after the reset so that each test starts from a fresh loop and advances it with
        // fixed steps; with real elapsed time the glow readings would not be repeatable.
        Engine::PlayerLoop::UseManualClock();
    }
    void TearDown() override { Engine::PlayerLoop::Reset(); }
    Engine::LogCapture log;
};

// Positions one unit apart along x from the origin: Row(3) gives x = 0, 1 and 2. Piece i of a rig
// built from it sits at x = i, which the cases that pick pieces by index rely on.
std::vector<glm::vec3> Row(int count) {
    std::vector<glm::vec3> positions;
    for (int i = 0; i < count; ++i) positions.emplace_back(float(i), 0, 0);
    return positions;
}
}  // namespace

TEST_F(StoneCase, DetachKillsDetachedPiecesUnlessAllAreLooseAndMoreThanFortyPercentLive) {
    struct Case {
        const char* name;
        int live;      // of 20 built
        int detached;  // the last ones of the live pieces
        int liveAfter;
        bool allDestroyed;
    };
    // The limit is strict. With everything loose, 9 / 20 = 0.45 is above 0.4 and all nine stay,
    // while 8 / 20 = 0.4 is not and the count falls to 0. When just some are loose the share does
    // not protect them: 12 / 20 = 0.6, yet the three go and 12 - 3 = 9 remain.
    const Case cases[] = {
        {"9 of 20 all loose: 0.45 keeps them", 9, 9, 9, false},
        {"8 of 20 all loose: 0.4 drops them", 8, 8, 0, true},
        {"some loose", 12, 3, 9, false},
        {"nothing loose", 12, 0, 12, false},
    };
    for (const Case& c : cases) {
        StoneTest::StoneRig<ClusterNode> rig;
        rig.Build(Row(20));
        // These die before the watcher exists, so the compound already holds c.live pieces when
        // watching starts. The share is still taken of the 20 that were built.
        for (int i = c.live; i < 20; ++i) rig.pieces[static_cast<size_t>(i)].Collider()->TriggerDie();
        auto& searcher = rig.root->AddComponent<FakeSearcher>();
        // With 12 live and 3 detached this picks indexes 9, 10 and 11. Stopping below c.live keeps
        // the dead pieces out of the searcher's answer.
        for (int i = c.live - c.detached; i < c.live; ++i)
            searcher.detached.push_back(rig.pieces[static_cast<size_t>(i)].PieceNode());
        StonePiecesWatcher watcher(rig.compound, &searcher);
        int allDestroyed = 0;
        auto connection = watcher.OnAllPiecesDestroy().Add([&] { ++allDestroyed; });
        watcher.NeedRecalculate();
        EXPECT_EQ(static_cast<int>(rig.compound->StonePieces().size()), c.liveAfter) << c.name;
        EXPECT_EQ(allDestroyed, c.allDestroyed ? 1 : 0) << c.name;
        // Several rigs are built within one test, so the loop is reset after each case and not
        // left to TearDown alone.
        Engine::PlayerLoop::Reset();
    }
}

TEST_F(StoneCase, FirstDamageOfAWholePieceAsksForTheMeshOnceAndTheLastDeathCleansTheStone) {
    StoneTest::StoneRig<ClusterNode> rig;
    rig.Build(Row(2));
    // Its list stays empty, so nothing is loose here and the events come from the damage alone.
    auto& searcher = rig.root->AddComponent<FakeSearcher>();
    StonePiecesWatcher watcher(rig.compound, &searcher);
    std::vector<std::string> events;
    auto mesh = watcher.OnNeedUpdateMesh().Add([&] { events.push_back("mesh"); });
    auto all = watcher.OnAllPiecesDestroy().Add([&] { events.push_back("all"); });
    // The piece survives but is no longer whole, which asks for a new mesh. The second
    // recalculation finds nothing new and must stay silent.
    rig.pieces[0].Core()->GetDamage(1);
    watcher.NeedRecalculate();
    watcher.NeedRecalculate();
    EXPECT_THAT(events, ElementsAre("mesh"));
    EXPECT_EQ(rig.compound->GetMeshFiltersNotInRenderGroup().size(), 0u)
        << "these pieces have no hidden visual";
    // Piece 0 was damaged before, so its death is no first damage. Piece 1 goes from whole to dead
    // in one blow and accounts for the second mesh event. Both deaths are handled by one
    // recalculation, and the mesh event has to come before the final one.
    rig.pieces[0].Core()->GetDamage(100);
    rig.pieces[1].Core()->GetDamage(100);
    watcher.NeedRecalculate();
    EXPECT_THAT(events, ElementsAre("mesh", "mesh", "all")) << "the last whole piece left the render group";
}

TEST_F(StoneCase, ADeathTakesThePieceOutOfTheGraphTheCompoundAndCountsIt) {
    StoneTest::StoneRig<ClusterNode> rig;
    rig.Build(Row(3));
    // The links must exist before the kill. Piece 1 is the sole neighbour of piece 0, so the empty
    // neighbour list further down shows that the death cut the link.
    Core::Pathfinding::TouchingNeighborLinker::Link(rig.Nodes());
    // Starts from 4 earlier losses and follows these three pieces, so one death gives 4 + 1 = 5.
    StoneStatistics statistics(rig.pieces, 4);
    rig.pieces[1].Collider()->TriggerDie();
    EXPECT_EQ(rig.compound->StonePieces().size(), 2u);
    EXPECT_TRUE(rig.pieces[1].PieceNode()->Destroyed());
    EXPECT_TRUE(rig.pieces[0].PieceNode()->Neighbors().empty());
    EXPECT_FALSE(rig.pieces[1].Core()->GetGameObject().ActiveSelf())
        << "the collider switched the fragment off";
    EXPECT_EQ(statistics.PiecesDestroyed(), 5);
}

TEST_F(StoneCase, AKillNextToTheFossilDropsThePiecesBeyondIt) {
    StoneTest::StoneRig<Core::Pathfinding::LayerNode> rig;
    // The fossil sits at the origin. Pieces 0, 1 and 2 form a chain leading away from it at x = 1,
    // 2 and 3, and piece 3 touches it from the other side. Breaking piece 0 cuts off 1 and 2, so 4
    // - 1 - 2 = 1 piece is left.
    rig.Build({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {-1, 0, 0}});
    auto& centerObject = Engine::GameObject::Create("Fossil", &rig.root->GetTransform());
    centerObject.AddComponent<Engine::MeshCollider>().SetSharedMesh(PieceGraphTest::Cube(1));
    auto& center = centerObject.AddComponent<Core::Pathfinding::CenterNode>();
    auto& searcher = rig.root->AddComponent<Core::Pathfinding::AttachedToCenterSearcher>();
    std::vector<Core::Pathfinding::LayerNode*> layers;
    // The downcast holds because the rig was built with LayerNode as its node type.
    for (PieceNode* node : rig.Nodes()) layers.push_back(static_cast<Core::Pathfinding::LayerNode*>(node));
    searcher.Init(&center, layers);
    std::vector<PieceNode*> all = rig.Nodes();
    // The searcher takes the centre apart from the layers, but the linker needs it in the same
    // list, or no piece would become a neighbour of the fossil.
    all.push_back(&center);
    Core::Pathfinding::TouchingNeighborLinker::Link(all);
    StonePiecesWatcher watcher(rig.compound, &searcher);
    rig.pieces[0].Core()->GetDamage(100);
    watcher.NeedRecalculate();
    ASSERT_EQ(rig.compound->StonePieces().size(), 1u) << "the two pieces beyond the broken one fell";
    EXPECT_EQ(rig.compound->StonePieces()[0].Core()->GetGameObject().GetName(), "Stone_frag_3");
    // Layers count the steps from the fossil: x = 1 is the first, x = 2 the second and x = 3 the
    // third. The fallen piece still reports its layer.
    EXPECT_EQ(static_cast<Core::Pathfinding::LayerNode*>(rig.pieces[2].PieceNode())->Layer(), 3);
}

TEST_F(StoneCase, CreateSaveListsTheLivePiecesWithTheirHealth) {
    StoneTest::StoneRig<ClusterNode> rig;
    rig.Build(Row(4));
    rig.pieces[1].Collider()->TriggerDie();
    rig.pieces[2].Core()->GetDamage(3);
    auto& root = rig.root->AddComponent<Core::FossilAndStone::PiecesRoot>();
    root.Init("StonePiecesRoot", 42);
    // Built after the death, from the three live pieces, with that death passed in as the starting
    // count. Built before the kill with the same count, it would reach 2.
    auto statistics = std::make_unique<StoneStatistics>(rig.compound->StonePieces(), 1);
    StoneLinks links(std::make_unique<StonePiecesWatcher>(rig.compound, nullptr), rig.compound, &root,
                     nullptr, std::move(statistics), nullptr, StoneLevel(1.5f, 3), {1.5f, "StoneExample"},
                     nullptr);
    // The whole text is compared, so key order and number format matter too. Piece 1 is absent,
    // piece 2 holds 10 - 3 = 7, and ShatterSeed is the 42 given to the root.
    EXPECT_EQ(Engine::ToJson(links.CreateSave()),
              R"({"StoneStatsId":"","StoneMeshId":"","SplitBehaviorID":"StoneExample","ShatterSeed":42,)"
              R"("remainedPieces":[{"RemainingHealth":10.0,"Name":"Stone_frag_0","StonePieceStatsID":""},)"
              R"({"RemainingHealth":7.0,"Name":"Stone_frag_2","StonePieceStatsID":""},)"
              R"({"RemainingHealth":10.0,"Name":"Stone_frag_3","StonePieceStatsID":""}],)"
              R"("PiecesDestroyed":1,"BaseHealth":1.5,"Level":3})");
}

TEST_F(StoneCase, PieceHealthFromKindLevelAndSave) {
    struct Case {
        const char* name;
        const char* stats;
        int level;
        float hp;
        float max, value;
        bool error;
    };
    // The maximum is the table entry for the level times 1.5 to the power of level - 1. Level 3
    // gives 10 * 2.25 = 22.5. Level 5 runs past the two entries, so the last one is used: 20 *
    // 5.0625 = 101.25. A health of -1 means full, and a saved value above the maximum is cut down
    // to it.
    const Case cases[] = {
        {"new piece", R"({"maxBaseHealth": [10, 10, 10]})", 3, -1, 22.5f, 22.5f, false},
        {"saved below max", R"({"maxBaseHealth": [10, 10, 10]})", 3, 7, 22.5f, 7, false},
        {"saved above max", R"({"maxBaseHealth": [10, 10, 10]})", 3, 30, 22.5f, 22.5f, false},
        {"level past the table", R"({"maxBaseHealth": [10, 20]})", 5, -1, 101.25f, 101.25f, true},
    };
    for (const Case& c : cases) {
        // The log belongs to the fixture and outlives a case, so it is emptied here to keep one
        // case's error out of the next check.
        log.Clear();
        auto stats = StoneTest::PieceStats(c.stats);
        auto& object = Engine::GameObject::Create(c.name);
        auto& piece = object.AddComponent<StoneHealthPiece>();
        piece.Init(*stats, StoneLevel(1.5f, c.level), c.hp);
        EXPECT_FLOAT_EQ(piece.Health().MaxValue(), c.max) << c.name;
        EXPECT_FLOAT_EQ(piece.Health().Value(), c.value) << c.name;
        // The message says 4 because level 5 is looked up at index level - 1. Comparing with
        // c.error also checks that the other cases do not log it.
        EXPECT_EQ(log.Contains("The wrong stone level was passed! The StonePieceStats has only 2 elements, "
                               "while 4 was given."),
                  c.error)
            << c.name;
    }
}

namespace {
// One fragment as the assembly builds it, with its visual and sounds (no audio source: clips are only
// recorded), at the given health of 10 (-1: full).
struct Fragment {
    std::unique_ptr<StonePieceStats> stats =
        StoneTest::PieceStats(R"({"fragility": 0.5, "maxBaseHealth": [10]})");
    std::shared_ptr<Engine::Material> shared = std::make_shared<Engine::Material>("Stone");
    StoneHealthPiece* health = nullptr;
    StoneInvisiblePiece* visual = nullptr;
    StoneSoundPiece* sound = nullptr;
    Engine::MeshRenderer* renderer = nullptr;

    explicit Fragment(float hp) {
        shared->SetShader("Stone");
        auto& object = Engine::GameObject::Create("Stone_frag_0");
        object.AddComponent<Engine::MeshFilter>().SetSharedMesh(
            std::make_shared<Engine::Mesh>(*PieceGraphTest::Cube(1.0f)));
        renderer = &object.AddComponent<Engine::MeshRenderer>();
        // The same material fills both slots, so a value written to just one of them is caught by
        // the comparison in Material().
        renderer->SetSharedMaterials({shared, shared});
        health = &object.AddComponent<StoneHealthPiece>();
        // The health is set before the visual is initialised, so a restored fragment already has
        // its loss when the visual comes up and is drawn cracked without a hit.
        health->Init(*stats, StoneLevel(1.5f, 1), hp);
        auto& collider = object.AddComponent<StoneColliderPiece>();
        collider.Init(nullptr, *health);
        visual = &object.AddComponent<StoneInvisiblePiece>();
        sound = &object.AddComponent<StoneSoundPiece>();
        sound->Init(StoneSounds{"die.wav", "first.wav", {"hit.wav"}}, nullptr);
        // Curve keys as seconds and intensity: from 0 up to 1 at 0.05 s, then back to 0 at 0.35 s.
        visual->Init(collider, {{0, 0}, {0.05f, 1}, {0.35f, 0}});
    }
    // The value every material of the renderer holds (they must agree).
    float Material(const char* name) const {
        // A material without the property answers -1, so -1 stands for a value that was never
        // written.
        float value = renderer->GetSharedMaterials().front()->GetFloat(name, -1);
        for (const auto& material : renderer->GetSharedMaterials())
            EXPECT_EQ(material->GetFloat(name, -1), value);
        return value;
    }
};
}  // namespace

TEST_F(StoneCase, AFragmentBelowItsMaximumIsDrawnCrackedAndSoundsItsHits) {
    struct Case {
        const char* name;
        float start, hit;
        bool shown;
        float cracks;  // -1: never written
        const char* played;
    };
    // Cracks are the lost share of the maximum of 10: a hit of 2 from full gives 0.2, and a hit of
    // 2 from 5 leaves 3 and gives 0.7. A killing hit does not update them, so the last row keeps
    // the 0.5 from its start. The first hit from full plays its own clip even when it kills; the
    // death clip is heard when an already damaged fragment dies.
    const Case cases[] = {
        {"whole, untouched", -1, 0, false, -1, ""},
        {"restored below its maximum", 5, 0, true, 0.5f, ""},
        {"first hit from full", -1, 2, true, 0.2f, "first.wav"},
        {"later hit", 5, 2, true, 0.7f, "hit.wav"},
        {"killed from full", -1, 10, false, -1, "first.wav"},
        {"killed later", 5, 5, false, 0.5f, "die.wav"},
    };
    for (const Case& c : cases) {
        Fragment fragment(c.start);
        if (c.hit > 0) fragment.health->GetDamage(c.hit);
        EXPECT_EQ(fragment.renderer->IsEnabled(), c.shown) << c.name;
        EXPECT_FLOAT_EQ(fragment.Material("_Cracks"), c.cracks) << c.name;
        EXPECT_EQ(fragment.sound->LastPlayed(), c.played) << c.name;
        EXPECT_FALSE(fragment.shared->HasProperty("_Cracks"))
            << c.name << ": the shared material is left alone";
    }
}

TEST_F(StoneCase, AHitMakesTheFragmentGlowAlongTheCurveAndEndAtItsStart) {
    Fragment fragment(-1);
    fragment.health->GetDamage(1);
    // Three frames of 1/60 s make 0.05 s, the peak of the curve. Thirty more bring the total to
    // 0.55 s, well past its last key at 0.35 s.
    Engine::PlayerLoop::RunFrames(3, 1.0 / 60.0);
    EXPECT_GT(fragment.Material("_EmissionIntensity"), 0.9f) << "near the curve's peak at 0.05 s";
    Engine::PlayerLoop::RunFrames(30, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(fragment.Material("_EmissionIntensity"), 0);
}
