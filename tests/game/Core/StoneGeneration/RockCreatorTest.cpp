#include <gtest/gtest.h>

#include <map>

#include "engine/Data/Json.h"
#include "engine/Geometry/MeshAnalysis.h"
#include "game/Core/Stone/StonePiecesCompound.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "tests/game/Core/StoneGeneration/RockFixture.h"

namespace {
using namespace Core::CompleteRock;
using Core::FossilAndStone::NullPieceInteract;

struct PieceState {
    float health;
    std::string kind;
    bool operator==(const PieceState&) const = default;
};

// Name -> (health, kind) of the rock's live pieces, and their names in compound order.
std::map<std::string, PieceState> Pieces(IRock& rock, std::vector<std::string>* order = nullptr) {
    std::map<std::string, PieceState> pieces;
    for (const auto& piece : rock.Stone().Compound()->StonePieces()) {
        std::string name = piece.Core()->GetGameObject().GetName();
        pieces[name] = {piece.Core()->Health().Value(), piece.Stats()->ID()};
        if (order != nullptr) order->push_back(name);
    }
    return pieces;
}

SedimentaryRockSave ThroughJson(const SedimentaryRockSave& save) {
    SedimentaryRockSave read;
    EXPECT_TRUE(Engine::FromJson(Engine::ToJson(save), read));
    return read;
}

class RockCreatorCase : public RockTest::RockCase {
protected:
    NullPieceInteract tool;
};
}  // namespace

TEST_F(RockCreatorCase, SameStoneMeshAndSeedGiveTheSameFragmentsThroughTheAssembly) {
    std::vector<std::string> firstOrder, secondOrder;
    IRock* first = RockCreator::CreateRock(nullptr, *stone, 1, &tool, "test_a", 42);
    ASSERT_NE(first, nullptr);
    Core::FossilAndStone::RuntimeFracture::ClearCache();
    IRock* second = RockCreator::CreateRock(nullptr, *stone, 1, &tool, "test_a", 42);
    ASSERT_NE(second, nullptr);
    Pieces(*first, &firstOrder);
    Pieces(*second, &secondOrder);
    ASSERT_GE(firstOrder.size(), 20u);
    EXPECT_EQ(firstOrder, secondOrder);

    double total = 0;
    const auto& a = first->Stone().Compound()->StonePieces();
    const auto& b = second->Stone().Compound()->StonePieces();
    for (size_t i = 0; i < a.size(); ++i) {
        const Engine::MeshData& mesh = a[i].InvisiblePiece()->MeshFilter()->GetSharedMesh()->GetData();
        EXPECT_EQ(Engine::SignedVolume(mesh),
                  Engine::SignedVolume(b[i].InvisiblePiece()->MeshFilter()->GetSharedMesh()->GetData()));
        EXPECT_TRUE(Engine::IsClosed(mesh)) << firstOrder[i];
        total += Engine::SignedVolume(mesh);
    }
    const Engine::MeshData& whole = first->Stone().MeshInstance()->MeshFilter()->GetSharedMesh()->GetData();
    EXPECT_NEAR(total, Engine::SignedVolume(whole), 1e-4 * Engine::SignedVolume(whole));
    EXPECT_FALSE(first->Stone().MeshInstance()->GetGameObject().ActiveSelf())
        << "the uncut model is put away";
}

TEST_F(RockCreatorCase, ARockSavedAndRebuiltHasTheSamePiecesHealthAndKind) {
    IRock* made = RockCreator::CreateRock(Core::Fossil::FossilData::LoadFromResources("Ammonite"), *stone, 2,
                                          &tool, "", 9);
    auto* rock = dynamic_cast<SedimentaryRock*>(made);
    ASSERT_NE(rock, nullptr);
    const auto& pieces = rock->Stone().Compound()->StonePieces();
    ASSERT_GE(pieces.size(), 10u);
    pieces[1].Core()->GetDamage(1.0f);
    pieces[4].Core()->GetDamage(0.5f);
    pieces[2].Core()->GetDamage(1000.0f);
    rock->Fossil().Core()->GetDamage(2.0f);
    std::map<std::string, PieceState> before = Pieces(*rock);
    SedimentaryRockSave save = ThroughJson(rock->CreateSave());
    EXPECT_EQ(save.StoneSave.remainedPieces.size(), before.size());

    IRock* rebuilt = RockCreator::CreateFromSave(save, &tool);
    auto* again = dynamic_cast<SedimentaryRock*>(rebuilt);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Pieces(*again), before);
    EXPECT_EQ(again->Stone().Statistics().PiecesDestroyed(), save.StoneSave.PiecesDestroyed);
    EXPECT_EQ(again->Stone().Level().Level(), 2);
    EXPECT_FLOAT_EQ(again->Fossil().Core()->Health().Value(), rock->Fossil().RemainingHealth());
    EXPECT_EQ(again->CreateSave().StoneSave.StoneMeshId, save.StoneSave.StoneMeshId);
}

TEST_F(RockCreatorCase, RestoreMatchesPiecesByNameWhenASavedNameIsNoLongerMade) {
    IRock* rock = RockCreator::CreateRock(nullptr, *stone, 1, &tool, "test_b", 5);
    ASSERT_NE(rock, nullptr);
    const auto& pieces = rock->Stone().Compound()->StonePieces();
    for (size_t i = 0; i < pieces.size(); ++i) pieces[i].Core()->GetDamage(0.01f * static_cast<float>(i + 1));
    std::map<std::string, PieceState> before = Pieces(*rock);
    SedimentaryRockSave save = rock->CreateSave();
    ASSERT_EQ(save.Type, SedimentaryRockSaveType::EmptyRock);
    // The third saved piece names a fragment the fracture does not make (another build, another mesh).
    std::string lost = save.StoneSave.remainedPieces[2].Name;
    save.StoneSave.remainedPieces[2].Name = "vanished_frag_999";
    before.erase(lost);

    IRock* rebuilt = RockCreator::CreateFromSave(save, &tool);
    ASSERT_NE(dynamic_cast<EmptyRock*>(rebuilt), nullptr);
    EXPECT_EQ(Pieces(*rebuilt), before) << "every other piece keeps its own health";
}

TEST_F(RockCreatorCase, RecordsThatCannotBeRebuiltAsSavedAreHandledSafely) {
    IRock* rock = RockCreator::CreateRock(Core::Fossil::FossilData::LoadFromResources("Belemnite"), *stone, 1,
                                          &tool, "test_a", 3);
    ASSERT_NE(rock, nullptr);
    SedimentaryRockSave good = ThroughJson(rock->CreateSave());

    SedimentaryRockSave crushed = good;
    crushed.FossilSave.RemainingHealth = 0;
    EXPECT_NE(dynamic_cast<EmptyRock*>(RockCreator::CreateFromSave(crushed, &tool)), nullptr)
        << "a crushed fossil does not come back to be cleaned";

    SedimentaryRockSave unknownKind = good;
    unknownKind.StoneSave.StoneStatsId = "NoSuchStone";
    EXPECT_EQ(RockCreator::CreateFromSave(unknownKind, &tool), nullptr);
    SedimentaryRockSave unknownMesh = good;
    unknownMesh.StoneSave.StoneMeshId = "no_such_mesh";
    EXPECT_EQ(RockCreator::CreateFromSave(unknownMesh, &tool), nullptr);
    EXPECT_TRUE(log.Contains("NoSuchStone"));

    SedimentaryRockSave vanishedPiece = good;
    for (auto& piece : vanishedPiece.StoneSave.remainedPieces) piece.StonePieceStatsID = "Obsidian";
    IRock* fallback = RockCreator::CreateFromSave(vanishedPiece, &tool);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->Stone().Compound()->StonePieces().size(), good.StoneSave.remainedPieces.size());
    EXPECT_TRUE(log.Contains("Obsidian"));
}

TEST_F(RockCreatorCase, AFreshFossilRockKeepsNoFragmentInsideItsFossil) {
    IRock* made = RockCreator::CreateRock(Core::Fossil::FossilData::LoadFromResources("Trilobite"), *stone, 1,
                                          &tool, "test_a", 4);
    auto* rock = dynamic_cast<SedimentaryRock*>(made);
    ASSERT_NE(rock, nullptr);
    IRock* empty = RockCreator::CreateRock(nullptr, *stone, 1, &tool, "test_a", 4);
    EXPECT_LE(rock->Stone().Compound()->StonePieces().size(),
              empty->Stone().Compound()->StonePieces().size());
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
    Engine::Ref<Engine::GameObject> stoneRoot(&rock->Stone().Root()->GetGameObject());
    Engine::Ref<Engine::GameObject> fossilRoot(&rock->Fossil().Root()->GetGameObject());
    const auto& pieces = rock->Stone().Compound()->StonePieces();
    ASSERT_FALSE(pieces.empty());
    Engine::Ref<Core::Stone::StoneColliderPiece> collider(pieces[0].Collider());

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

    Engine::PlayerLoop::RunFrames(70, 1.0 / 60.0);
    EXPECT_EQ(stoneRoot.Get(), nullptr) << "faded out";
    EXPECT_EQ(fossilRoot.Get(), nullptr);
    SedimentaryRockSave save = rock->CreateSave();
    EXPECT_TRUE(save.StoneSave.remainedPieces.empty())
        << "a crushed rock's record holds nothing that is gone";
}
