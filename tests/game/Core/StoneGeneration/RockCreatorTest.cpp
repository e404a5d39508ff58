/*
 * Makes rocks from the small test content, damages them, saves them and builds them again, then
 * compares what comes back with what was saved. The fixture base supplies the stone kind, a log
 * capture and a manual clock, and Pieces reduces a rock to a map that can be compared with another
 * rock's. Records go from CreateSave to CreateFromSave, some by way of JSON text and some with a
 * field altered to reach the restore's other paths. The last two cases look at which fragments a
 * fossil removes from the cut and at what its death leaves in the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/Core/Random.h"
#include "engine/Data/Json.h"
#include "engine/Geometry/MeshAnalysis.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/Stone/StonePiecesCompound.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "game/Tools/Geometry/InsideColliderAction.h"
#include "tests/game/Core/StoneGeneration/RockFixture.h"

namespace {
using namespace Core::CompleteRock;
using Core::FossilAndStone::NullPieceInteract;
using Core::Stone::StoneSave;

// Compared member by member with exact floats, so a restored health that is off by one rounding
// step already counts as a difference.
struct PieceState {
    float health;
    std::string kind;
    bool operator==(const PieceState&) const = default;
};

// Name -> (health, kind) of the rock's live pieces, and their names in compound order.
std::map<std::string, PieceState> Pieces(IRock& rock, std::vector<std::string>* order = nullptr) {
    // Sorted by name, so two rocks compare equal whatever order their pieces stand in; a caller
    // that cares about order passes the vector. Two pieces with one name would collapse into a
    // single entry.
    std::map<std::string, PieceState> pieces;
    for (const auto& piece : rock.Stone().Compound()->StonePieces()) {
        std::string name = piece.Core()->GetGameObject().GetName();
        pieces[name] = {piece.Core()->Health().Value(), piece.Stats()->ID()};
        if (order != nullptr) order->push_back(name);
    }
    return pieces;
}

// Goes through text instead of copying the struct, so a field that the JSON form drops or alters
// shows up in the comparisons that follow. A failed read is reported here, but the case goes on
// with whatever was read.
SedimentaryRockSave ThroughJson(const SedimentaryRockSave& save) {
    SedimentaryRockSave read;
    EXPECT_TRUE(Engine::FromJson(Engine::ToJson(save), read));
    return read;
}

// The tool is handed to the rocks by address. As a fixture member it still exists while TearDown
// runs.
class RockCreatorCase : public RockTest::RockCase {
protected:
    NullPieceInteract tool;
};
}  // namespace

TEST_F(RockCreatorCase, SameStoneMeshAndSeedGiveTheSameFragmentsThroughTheAssembly) {
    std::vector<std::string> firstOrder, secondOrder;
    IRock* first = RockCreator::CreateRock(nullptr, *stone, 1, &tool, "test_a", 42);
    ASSERT_NE(first, nullptr);
    // With the cache emptied the second rock has to be cut again. Otherwise it could reuse the
    // first one's fracture, and equal results would say nothing about the seed.
    Core::FossilAndStone::RuntimeFracture::ClearCache();
    IRock* second = RockCreator::CreateRock(nullptr, *stone, 1, &tool, "test_a", 42);
    ASSERT_NE(second, nullptr);
    Pieces(*first, &firstOrder);
    Pieces(*second, &secondOrder);
    // Two empty lists would also compare equal, so a real number of fragments is required first.
    ASSERT_GE(firstOrder.size(), 20u);
    EXPECT_EQ(firstOrder, secondOrder);

    double total = 0;
    const auto& a = first->Stone().Compound()->StonePieces();
    const auto& b = second->Stone().Compound()->StonePieces();
    for (size_t i = 0; i < a.size(); ++i) {
        const Engine::MeshData& mesh = a[i].InvisiblePiece()->MeshFilter()->GetSharedMesh()->GetData();
        // Exact equality of doubles is meant: the same mesh and seed must repeat the same
        // arithmetic, not just come close.
        EXPECT_EQ(Engine::SignedVolume(mesh),
                  Engine::SignedVolume(b[i].InvisiblePiece()->MeshFilter()->GetSharedMesh()->GetData()));
        // A signed volume only means something for a closed surface, so the sum below depends on
        // this check.
        EXPECT_TRUE(Engine::IsClosed(mesh)) << firstOrder[i];
        total += Engine::SignedVolume(mesh);
    }
    const Engine::MeshData& whole = first->Stone().MeshInstance()->MeshFilter()->GetSharedMesh()->GetData();
    // The fragments must fill the uncut stone with no gap or overlap. The tolerance is relative: a
    // stone of volume 2 allows an error of 0.0002.
    EXPECT_NEAR(total, Engine::SignedVolume(whole), 1e-4 * Engine::SignedVolume(whole));
    EXPECT_FALSE(first->Stone().MeshInstance()->GetGameObject().ActiveSelf())
        << "the uncut model is put away";
}

TEST_F(RockCreatorCase, ARockSavedAndRebuiltHasTheSamePiecesHealthKindAndMesh) {
    // "test_b" is not the first pick of the seeded random source, so a restore that picked again would
    // show on the mesh.
    IRock* made = RockCreator::CreateRock(Core::Fossil::FossilData::LoadFromResources("Ammonite"), *stone, 2,
                                          &tool, "test_b", 9);
    auto* rock = dynamic_cast<SedimentaryRock*>(made);
    ASSERT_NE(rock, nullptr);
    const auto& pieces = rock->Stone().Compound()->StonePieces();
    ASSERT_GE(pieces.size(), 10u);
    // The two light hits come before the killing one, so no index is used after a piece has gone
    // from the list.
    pieces[1].Core()->GetDamage(1.0f);
    pieces[4].Core()->GetDamage(0.5f);
    pieces[2].Core()->GetDamage(1000.0f);
    // A full ammonite has 4 health, as a later case checks, so this leaves it at 2: hurt, but
    // still there to be restored.
    rock->Fossil().Core()->GetDamage(2.0f);
    std::map<std::string, PieceState> before = Pieces(*rock);
    SedimentaryRockSave save = ThroughJson(rock->CreateSave());
    EXPECT_EQ(save.StoneSave.StoneMeshId, "test_b");
    // The killed piece must be missing from the record as it is from the live list. This also
    // fails if two pieces share a name, since the map would then be the smaller one.
    EXPECT_EQ(save.StoneSave.remainedPieces.size(), before.size());
    const Engine::MeshData& mesh = rock->Stone().MeshInstance()->MeshFilter()->GetSharedMesh()->GetData();
    double volume = Engine::SignedVolume(mesh);

    // Puts the random source back to the seed that SetUp used, so a restore that drew a mesh would
    // get the first pick, which is not "test_b".
    Engine::Random::InitState(11);
    IRock* rebuilt = RockCreator::CreateFromSave(save, &tool);
    auto* again = dynamic_cast<SedimentaryRock*>(rebuilt);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Pieces(*again), before);
    EXPECT_EQ(again->Stone().Statistics().PiecesDestroyed(), save.StoneSave.PiecesDestroyed);
    EXPECT_EQ(again->Stone().Level().Level(), 2);
    EXPECT_FLOAT_EQ(again->Fossil().Core()->Health().Value(), rock->Fossil().RemainingHealth());
    EXPECT_EQ(again->CreateSave().StoneSave.StoneMeshId, "test_b");
    // The mesh id could be carried along while another model is shown, so the volume of the mesh
    // in use is compared as well.
    EXPECT_EQ(Engine::SignedVolume(again->Stone().MeshInstance()->MeshFilter()->GetSharedMesh()->GetData()),
              volume);
    EXPECT_FALSE(log.Contains("does not fit its fracture")) << "a record that fits is matched piece by piece";

    // The damaged pieces draw themselves, cracked; the whole ones are drawn by the merged mesh only.
    int damaged = 0;
    // Adds up the vertices that the damaged pieces draw themselves, for the comparison with the
    // merged mesh at the end.
    size_t damagedVertices = 0;
    for (const auto& piece : again->Stone().Compound()->StonePieces()) {
        const auto& hp = piece.Core()->Health();
        auto* renderer = piece.InvisiblePiece()->GetGameObject().GetComponent<Engine::MeshRenderer>();
        if (hp.Value() < hp.MaxValue()) {
            ++damaged;
            EXPECT_TRUE(renderer->IsEnabled());
            // The crack strength is the share of health lost: a piece at 3 of 4 health has 0.25.
            EXPECT_FLOAT_EQ(renderer->GetSharedMaterials().front()->GetFloat("_Cracks"),
                            1 - hp.Value() / hp.MaxValue());
            damagedVertices +=
                piece.InvisiblePiece()->MeshFilter()->GetSharedMesh()->GetData().Positions.size();
        } else {
            EXPECT_FALSE(renderer->IsEnabled());
        }
    }
    // These are pieces 1 and 4 from above. The killed piece is not rebuilt, and the rest must come
    // back at full health.
    EXPECT_EQ(damaged, 2);
    // Against the same rock restored whole, the merged mesh lacks exactly the damaged pieces.
    SedimentaryRockSave whole = save;
    // Far above what a piece can hold, so none of the restored pieces counts as damaged.
    for (auto& piece : whole.StoneSave.remainedPieces) piece.RemainingHealth = 1e9f;
    auto* healed = dynamic_cast<SedimentaryRock*>(RockCreator::CreateFromSave(whole, &tool));
    ASSERT_NE(healed, nullptr);
    again->UpdateMesh();
    healed->UpdateMesh();
    // Holds only if merging keeps each piece's vertices apart instead of welding them: with 100
    // vertices in the damaged pieces and 900 in the merged mesh, the healed rock must have 1000.
    EXPECT_EQ(again->Combiner()->CombinedMesh()->GetData().Positions.size() + damagedVertices,
              healed->Combiner()->CombinedMesh()->GetData().Positions.size());
}

TEST_F(RockCreatorCase, ARecordThatNoLongerFitsItsFractureIsMadeAnewAtTheHealthItHad) {
    IRock* rock = RockCreator::CreateRock(nullptr, *stone, 1, &tool, "test_b", 5);
    ASSERT_NE(rock, nullptr);
    const auto& pieces = rock->Stone().Compound()->StonePieces();
    // Every piece ends at exactly half its own maximum, so the share expected after a rebuild is
    // 0.5 whatever sizes and kinds the pieces have.
    for (const auto& piece : pieces) piece.Core()->GetDamage(piece.Core()->Health().MaxValue() * 0.5f);
    SedimentaryRockSave fits = rock->CreateSave();
    ASSERT_EQ(fits.Type, SedimentaryRockSaveType::EmptyRock);
    const size_t made = fits.StoneSave.remainedPieces.size();

    // The share is the part of its maximum health that each piece should have once the rock is
    // made anew.
    struct Case {
        const char* name;
        std::function<void(StoneSave&)> change;
        const char* logged;
        float share;
    };
    // The health left is spread over all the fragments, and pieces already destroyed count as
    // zero. With 27 pieces at half health and 3 recorded as destroyed, the share is 0.5 * 27 / 30
    // = 0.45. Renaming or dropping one record leaves the average of the others at 0.5.
    const std::vector<Case> cases = {
        // Another fracture version: a name it does not make.
        {"vanished name", [](StoneSave& s) { s.remainedPieces[2].Name = "vanished_frag_999"; },
         "no longer makes its piece vanished_frag_999", 0.5f},
        // Fewer fragments than the record had.
        {"more pieces than made", [](StoneSave& s) { s.PiecesDestroyed = 3; },
         "pieces where the fracture now keeps",
         0.5f * static_cast<float>(made) / static_cast<float>(made + 3)},
        // More fragments now: the saved names all exist, on other shapes.
        {"fewer pieces than made", [](StoneSave& s) { s.remainedPieces.pop_back(); },
         "pieces where the fracture now keeps", 0.5f},
    };
    for (const Case& c : cases) {
        // Without this, the messages of an earlier entry could satisfy the checks of the next one.
        log.Clear();
        SedimentaryRockSave save = fits;
        c.change(save.StoneSave);
        IRock* rebuilt = RockCreator::CreateFromSave(save, &tool);
        ASSERT_NE(rebuilt, nullptr) << c.name;
        EXPECT_TRUE(log.Contains("does not fit its fracture")) << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        const auto& again = rebuilt->Stone().Compound()->StonePieces();
        // The rebuild gives up matching pieces altogether; it does not keep those that fit and
        // fill in the rest.
        EXPECT_EQ(again.size(), made) << c.name << ": every fragment of the fracture, made anew";
        for (const auto& piece : again)
            EXPECT_NEAR(piece.Core()->Health().Value(), piece.Core()->Health().MaxValue() * c.share, 1e-4f)
                << c.name;
        // The count is taken from the record even though all the fragments are back, so the
        // player's statistics do not change.
        EXPECT_EQ(rebuilt->Stone().Statistics().PiecesDestroyed(), save.StoneSave.PiecesDestroyed) << c.name;
        rebuilt->Destroy();
    }
}

TEST_F(RockCreatorCase, RecordsThatCannotBeRebuiltAsSavedAreHandledSafely) {
    // Unknown ids are logged as errors, which TearDown would otherwise report as failures.
    errorsExpected = true;
    IRock* rock = RockCreator::CreateRock(Core::Fossil::FossilData::LoadFromResources("Belemnite"), *stone, 1,
                                          &tool, "test_a", 3);
    ASSERT_NE(rock, nullptr);
    // Each variant below is a copy of this record with one kind of value changed, so the outcome
    // can be put down to that change alone.
    SedimentaryRockSave good = ThroughJson(rock->CreateSave());

    SedimentaryRockSave crushed = good;
    crushed.FossilSave.RemainingHealth = 0;
    // The record's type is still the one a fossil rock wrote; the remaining health alone makes the
    // restore choose an empty rock.
    EXPECT_NE(dynamic_cast<EmptyRock*>(RockCreator::CreateFromSave(crushed, &tool)), nullptr)
        << "a crushed fossil does not come back to be cleaned";

    SedimentaryRockSave unknownKind = good;
    unknownKind.StoneSave.StoneStatsId = "NoSuchStone";
    // Without its stone kind or its mesh there is nothing to cut, so the result is null and a
    // caller has to check for it.
    EXPECT_EQ(RockCreator::CreateFromSave(unknownKind, &tool), nullptr);
    SedimentaryRockSave unknownMesh = good;
    unknownMesh.StoneSave.StoneMeshId = "no_such_mesh";
    EXPECT_EQ(RockCreator::CreateFromSave(unknownMesh, &tool), nullptr);
    EXPECT_TRUE(log.Contains("NoSuchStone"));

    SedimentaryRockSave vanishedPiece = good;
    // An unknown piece kind is milder than an unknown stone kind: the rock is still made, with as
    // many pieces as were saved, and the missing name is logged.
    for (auto& piece : vanishedPiece.StoneSave.remainedPieces) piece.StonePieceStatsID = "Obsidian";
    IRock* fallback = RockCreator::CreateFromSave(vanishedPiece, &tool);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->Stone().Compound()->StonePieces().size(), good.StoneSave.remainedPieces.size());
    EXPECT_TRUE(log.Contains("Obsidian"));
}

TEST_F(RockCreatorCase, AFreshFossilRockKeepsNoFragmentInsideItsFossil) {
    // The egg is large enough that this cut leaves fragments wholly inside it (most fossils leave none).
    IRock* made = RockCreator::CreateRock(Core::Fossil::FossilData::LoadFromResources("DinoEgg"), *stone, 1,
                                          &tool, "test_a", 7);
    auto* rock = dynamic_cast<SedimentaryRock*>(made);
    ASSERT_NE(rock, nullptr);
    // Same mesh and seed but no fossil, so this is the full set of fragments that the fossil rock
    // started from.
    IRock* empty = RockCreator::CreateRock(nullptr, *stone, 1, &tool, "test_a", 7);
    size_t kept = rock->Stone().Compound()->StonePieces().size();
    EXPECT_LT(kept, empty->Stone().Compound()->StonePieces().size())
        << "the same cut, less what the fossil fills";
    // Only the inside test is wanted here, so the action given to the object does nothing.
    Korvath::Tools::InsideColliderAction inside(
        {Engine::Ref<Engine::Collider>(rock->Fossil().Collider()->MeshCollider())},
        [](Engine::GameObject&) {});
    // Measures the empty rock's pieces against the other rock's fossil. That works because both
    // rocks stand where they were created and neither is moved.
    int inEmpty = 0;
    for (const auto& piece : empty->Stone().Compound()->StonePieces()) {
        Engine::GameObject& object = piece.Core()->GetGameObject();
        inEmpty += inside.IsFragmentInsideWithLimit(
            object.GetComponent<Engine::MeshFilter>()->GetSharedMesh()->GetData(), object.GetTransform(),
            Core::Stone::RandomShatterData::OUTSIDE_POINTS_LIMIT);
    }
    // Exactly the enclosed fragments may be missing. If 3 of 30 lie inside the fossil, 27 must be
    // kept: fewer means too much was removed, more means something inside was left.
    EXPECT_EQ(kept + static_cast<size_t>(inEmpty), empty->Stone().Compound()->StonePieces().size());
    for (const auto& piece : rock->Stone().Compound()->StonePieces()) {
        Engine::GameObject& object = piece.Core()->GetGameObject();
        EXPECT_FALSE(inside.IsFragmentInsideWithLimit(
            object.GetComponent<Engine::MeshFilter>()->GetSharedMesh()->GetData(), object.GetTransform(),
            Core::Stone::RandomShatterData::OUTSIDE_POINTS_LIMIT))
            << object.GetName();
    }
    EXPECT_EQ(rock->GetGameObject().GetName(), "SedimentaryRock");
    EXPECT_EQ(empty->GetGameObject().GetName(), "EmptyRock");
    ASSERT_NE(rock->Combiner(), nullptr);
    EXPECT_FALSE(rock->Combiner()->CombinedMesh()->GetData().Empty());
}

TEST_F(RockCreatorCase, WhenTheFossilDiesTheRockBurstsAndItsRootsFadeAway) {
    IRock* made = RockCreator::CreateRock(Core::Fossil::FossilData::LoadFromResources("Ammonite"), *stone, 1,
                                          &tool, "test_a", 6);
    auto* rock = dynamic_cast<SedimentaryRock*>(made);
    ASSERT_NE(rock, nullptr);
    EXPECT_FLOAT_EQ(rock->CreateSave().FossilSave.RemainingHealth, 4) << "a full fossil saves its maximum";
    // References instead of plain pointers, because these objects are destroyed during the case
    // and Get must then give null.
    Engine::Ref<Engine::GameObject> stoneRoot(&rock->Stone().Root()->GetGameObject());
    Engine::Ref<Engine::GameObject> fossilRoot(&rock->Fossil().Root()->GetGameObject());
    const auto& pieces = rock->Stone().Compound()->StonePieces();
    ASSERT_FALSE(pieces.empty());
    Engine::Ref<Core::Stone::StoneColliderPiece> collider(pieces[0].Collider());

    // Far more than the ammonite's 4 health, so this single hit kills it and the burst has to
    // happen within the call.
    rock->Fossil().Core()->GetDamage(100);
    ASSERT_LE(rock->Fossil().RemainingHealth(), 0.0f);
    EXPECT_FALSE(rock->GetGameObject().GetComponent<Engine::MeshRenderer>()->IsEnabled());
    EXPECT_FALSE(rock->Fossil().Mesh()->GetGameObject().ActiveSelf());
    ASSERT_NE(fossilRoot.Get(), nullptr);
    EXPECT_TRUE(fossilRoot.Get()->ActiveSelf());
    EXPECT_EQ(fossilRoot.Get()->GetTransform().GetParent(), nullptr)
        << "burst roots stand at the top of the scene";
    EXPECT_EQ(stoneRoot.Get()->GetTransform().GetParent(), nullptr);
    EXPECT_TRUE(collider.Get()->InteractionDisabled());

    // 70 frames of 1/60 second are about 1.17 seconds, within which the fade must have ended and
    // destroyed both roots.
    Engine::PlayerLoop::RunFrames(70, 1.0 / 60.0);
    EXPECT_EQ(stoneRoot.Get(), nullptr) << "faded out";
    EXPECT_EQ(fossilRoot.Get(), nullptr);
    // The rock object outlives its roots, so a save can still be asked for after the pieces are
    // gone.
    SedimentaryRockSave save = rock->CreateSave();
    EXPECT_TRUE(save.StoneSave.remainedPieces.empty())
        << "a crushed rock's record holds nothing that is gone";
}
