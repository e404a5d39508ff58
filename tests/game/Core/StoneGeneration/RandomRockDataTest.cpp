/*
 * Follows a rock from its recipe to the finished object. RandomRockData picks stone kinds and
 * their fossil tables, NotReadyRockCreator makes previews that are already cut into hidden
 * fragments, and a selector turns its preview into a real rock through a converter on the first
 * access. The tests check that this happens once, that the preview's own fragments and seed are
 * carried over, that a failed conversion can be repeated, and that a vanished tool action is not
 * called. The recipe must be initialised before previews or rocks are made from it.
 */
#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "game/Core/Fossil/FossilCore.h"
#include "game/Core/Stone/StoneColliderPiece.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/Core/StoneGeneration/RockItems.h"
#include "game/Core/UserInput/SimpleClickData.h"
#include "tests/game/Core/StoneGeneration/RockFixture.h"

namespace {
using namespace Core::CompleteRock;
using Korvath::Vastrel::Stones::Generation::RangeCalculateStoneLevel;

// Levels that cannot be worked out until told otherwise.
class BrokenLevels final : public Korvath::Vastrel::Stones::Generation::IStoneLevelCalculate {
public:
    // Throws until broken is cleared, then gives level 1, so one object serves both the failed
    // attempt and the repeat.
    int GetLevel() override {
        if (broken) throw std::runtime_error("no level table");
        return 1;
    }
    bool broken = true;
};

// A tool action that is an engine object, so whoever holds it can see it go.
class ObjectInteract final : public Engine::Object, public Core::FossilAndStone::IPieceInteract {
public:
    void Interact(Core::FossilAndStone::IPiece&, const glm::vec3&) override {}
};

class RandomRockDataCase : public RockTest::RockCase {
protected:
    void SetUp() override {
        RockCase::SetUp();
        // OtherStone and TestStone are both mapped to the same drop table in the recipe below.
        // NoTableStone is left out of that mapping on purpose, to try a kind without fossils.
        Write("StoneStats/OtherStone",
              R"({"type": "StoneStats", "stoneMesh_PREFAB": "Prefabs/Stones/TestStone",
            "groupStats": {"asset": "StoneGroups/TestGroup"}})");
        Write("StoneStats/NoTableStone",
              R"({"type": "StoneStats", "stoneMesh_PREFAB": "Prefabs/Stones/TestStone",
            "groupStats": {"asset": "StoneGroups/TestGroup"}})");
        Write("RockData/Test", R"({"type": "RandomRockData", "_amount": 2,
            "_stoneStats": {"_gameObjects": [{"Object": {"asset": "StoneStats/TestStone"}, "Weight": 1}]},
            "_fossilVariations": [{"Key": {"asset": "StoneStats/TestStone"}, "Value": {"asset": "FossilDice/QuarryMatrix"}},
                                  {"Key": {"asset": "StoneStats/OtherStone"}, "Value": {"asset": "FossilDice/QuarryMatrix"}}]})");
        Write("Prefabs/Rocks/TestPreview", R"({"name": "Preview", "components": [
            {"type": "NotReadyRock"}, {"type": "BoxCollider"}, {"type": "NotReadyRockSelector"}]})");
        // The files have to be written before this load, which follows the asset names inside the
        // recipe.
        data = Engine::Resources::Load<RandomRockData>("RockData/Test");
        ASSERT_NE(data, nullptr);
        data->Init();
    }
    RandomRockData* data = nullptr;
    // Lives in the fixture because the converters and rocks are given its address.
    Core::FossilAndStone::NullPieceInteract tool;
};
}  // namespace

TEST_F(RandomRockDataCase, PreviewsWaitCutAndConvertOnceIntoARockWithTheirOwnFragments) {
    std::vector<NotReadyRock*> previews = NotReadyRockCreator::Create(*data, "Prefabs/Rocks/TestPreview");
    ASSERT_EQ(previews.size(), 2u);
    NotReadyRock& preview = *previews[0];
    const auto& split = preview.SplittedStone();
    ASSERT_TRUE(split.has_value());
    // The names are noted before the conversion, so the pieces of the finished rock can be
    // compared with what the preview was cut into.
    std::vector<std::string> cut;
    for (Engine::GameObject* piece : split->Pieces()) {
        cut.push_back(piece->GetName());
        EXPECT_FALSE(piece->GetComponent<Engine::MeshRenderer>()->IsEnabled()) << "hidden until converted";
    }
    EXPECT_GE(split->Seed(), 1);
    EXPECT_LE(split->Seed(), 99);

    // A range from 2 to 2 leaves one possible level, so the rock's level can be checked exactly.
    auto converter = std::make_shared<NotReadyRockConverter>(
        &tool, std::make_shared<RangeCalculateStoneLevel>(2, 2), data);
    auto* selector = preview.GetGameObject().GetComponent<NotReadyRockSelector>();
    ASSERT_NE(selector, nullptr);
    selector->Init(converter);
    int converted = 0;
    auto connection = preview.Converted().Add([&](NotReadyRock*) { ++converted; });
    // This first access does the converting. The second one must return the same rock and leave
    // the event count at 1.
    IRock* rock = selector->Rock();
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(selector->Rock(), rock);
    EXPECT_EQ(converted, 1);
    EXPECT_EQ(rock->Stone().Level().Level(), 2);
    EXPECT_EQ(rock->CreateSave().StoneSave.ShatterSeed, split->Seed())
        << "the preview's seed is kept for the save";
    // A second cut could produce other fragments, so each piece of the rock has to bear a name
    // found in the preview.
    for (const auto& piece : rock->Stone().Compound()->StonePieces())
        EXPECT_NE(std::find(cut.begin(), cut.end(), piece.Core()->GetGameObject().GetName()), cut.end())
            << "a converted preview is not cut again";

    // From here on the preview may be gone, along with the split data that belongs to it. The
    // frame lets its removal finish before the rock is looked at again.
    selector->CleanUp();
    Engine::PlayerLoop::RunFrame();
    EXPECT_EQ(previews.size(), 2u);
    EXPECT_NE(rock->Stone().Compound(), nullptr) << "the rock outlives its preview";
}

TEST_F(RandomRockDataCase, KindsSharingATableShareOneCopyAndAKindWithoutOneGetsNoFossil) {
    // Asking for a fossil of a kind without a table logs an error, which this test provokes
    // deliberately.
    errorsExpected = true;
    auto* test = Core::Stone::StoneStats::LoadFromResources("TestStone");
    auto* other = Core::Stone::StoneStats::LoadFromResources("OtherStone");
    auto* none = Core::Stone::StoneStats::LoadFromResources("NoTableStone");
    ASSERT_NE(other, nullptr);
    ASSERT_NE(none, nullptr);
    // Compares pointers: two kinds with the same table asset get one runtime copy, not two equal
    // ones. Its save key is the asset path with the slash turned into an underscore.
    EXPECT_EQ(data->RuntimeTable(*test), data->RuntimeTable(*other));
    EXPECT_EQ(data->RuntimeTable(*test)->SaveKey(), "FossilDice_QuarryMatrix");
    int before = data->RuntimeTable(*test)->Entries()[0].Weight();
    // Drawing changes the weights. The draws go through OtherStone, and the change is read through
    // TestStone, which works just because the copy is shared.
    for (int i = 0; i < 3; ++i) data->GetFossilStats(*other);
    EXPECT_NE(data->RuntimeTable(*test)->Entries()[0].Weight(), before);
    EXPECT_EQ(data->GetFossilStats(*none), nullptr);
    EXPECT_TRUE(log.Contains("no drop table for NoTableStone"));
}

TEST_F(RandomRockDataCase, ARecipeOfAmountZeroMakesNothingAndFreshRocksComeAtRecipeLevels) {
    Write("RockData/None", R"({"type": "RandomRockData", "_amount": 0})");
    auto* empty = Engine::Resources::Load<RandomRockData>("RockData/None");
    ASSERT_NE(empty, nullptr);
    // Init returns the recipe itself, so the call can be passed on directly. An amount of 0 is
    // valid and gives an empty list.
    EXPECT_TRUE(NotReadyRockCreator::Create(empty->Init(), "Prefabs/Rocks/TestPreview").empty());
    std::vector<IRock*> rocks = CreateRandomRocks(*data, &tool);
    ASSERT_EQ(rocks.size(), 2u);
    // The recipe written in SetUp names no level, so these bounds come from RandomRockData. Both
    // ends are allowed.
    for (IRock* rock : rocks) {
        EXPECT_GE(rock->Stone().Level().Level(), 1);
        EXPECT_LE(rock->Stone().Level().Level(), 2);
    }
}

TEST_F(RandomRockDataCase, APreviewWhoseConversionThrowsStaysConvertible) {
    // The list is a temporary, but it holds just pointers; the preview lives on in the scene after
    // the list is gone.
    NotReadyRock& preview = *NotReadyRockCreator::Create(*data, "Prefabs/Rocks/TestPreview")[0];
    Engine::GameObject* fragments = preview.SplittedStone()->Root();
    ASSERT_NE(fragments, nullptr);
    auto levels = std::make_shared<BrokenLevels>();
    auto* selector = preview.GetGameObject().GetComponent<NotReadyRockSelector>();
    selector->Init(std::make_shared<NotReadyRockConverter>(&tool, levels, data));
    int converted = 0;
    auto connection = preview.Converted().Add([&](NotReadyRock*) { ++converted; });
    // Counted after the previews were made, so the later comparison notices a rock left behind by
    // the failed attempt.
    size_t objects = Engine::World::ActiveScene().Roots().size();

    // The level calculation throws out of the conversion and through the selector to the caller.
    // The event must not have fired, and the fragments must still hang under the preview, or a
    // second attempt would have nothing to work with.
    EXPECT_THROW(selector->Rock(), std::runtime_error);
    Engine::PlayerLoop::RunFrame();
    EXPECT_EQ(converted, 0);
    EXPECT_EQ(fragments->GetTransform().GetParent(), &preview.GetTransform()) << "the fragments stay put";
    EXPECT_EQ(Engine::World::ActiveScene().Roots().size(), objects) << "no half-made rock is left";

    // The converter shares ownership of this object, so clearing the flag here changes what the
    // same selector sees on its next access.
    levels->broken = false;
    IRock* rock = selector->Rock();
    ASSERT_NE(rock, nullptr) << "the next access converts";
    EXPECT_EQ(converted, 1);
    EXPECT_EQ(selector->Rock(), rock);
    // The very fragments that stayed with the preview now belong to the rock, so the repeat did
    // not cut new ones.
    EXPECT_EQ(fragments->GetTransform().GetParent(), &rock->GetGameObject().GetTransform());
}

// Under ASan: a tool action that went before the conversion reads as none, for the converter and for
// the taps of the rock it makes.
TEST_F(RandomRockDataCase, AToolActionGoneBeforeTheConversionIsNeverReached) {
    // One entry with all the weight makes the draw certain, so the rock is sure to have a fossil
    // to tap.
    Write("FossilDice/AmmoniteOnly",
          R"({"type": "FossilDice", "_values": [{"_dataID": "Ammonite", "_weight": 1}]})");
    Write("RockData/Ammonites", R"({"type": "RandomRockData", "_amount": 1,
        "_stoneStats": {"_gameObjects": [{"Object": {"asset": "StoneStats/TestStone"}, "Weight": 1}]},
        "_fossilVariations": [{"Key": {"asset": "StoneStats/TestStone"}, "Value": {"asset": "FossilDice/AmmoniteOnly"}}]})");
    RandomRockData& ammonites = Engine::Resources::Load<RandomRockData>("RockData/Ammonites")->Init();
    auto action = std::make_unique<ObjectInteract>();
    auto converter = std::make_shared<NotReadyRockConverter>(
        action.get(), std::make_shared<RangeCalculateStoneLevel>(1, 1), &ammonites);
    NotReadyRock& preview = *NotReadyRockCreator::Create(ammonites, "Prefabs/Rocks/TestPreview")[0];
    auto* selector = preview.GetGameObject().GetComponent<NotReadyRockSelector>();
    selector->Init(converter);
    // The converter was given the address while the action was alive. It is destroyed before the
    // first access, so the conversion itself has to find it gone.
    action.reset();

    // The cast is needed because the test goes on to use the fossil, and it yields null if another
    // kind of rock was made.
    auto* rock = dynamic_cast<SedimentaryRock*>(selector->Rock());
    ASSERT_NE(rock, nullptr);
    Korvath::UserInput::SimpleClickData click({0, 0, 0});
    ASSERT_NE(rock->Fossil().Collider(), nullptr);
    // No expectation follows these taps. One goes to the fossil and one to a stone piece, since
    // both kinds of target take the tool action, and the test passes if neither touches the
    // destroyed object.
    rock->Fossil().Collider()->Interact(click);
    auto pieces = rock->GetGameObject().GetComponentsInChildren<Core::Stone::StoneColliderPiece>(true);
    ASSERT_FALSE(pieces.empty());
    pieces.front()->Interact(click);
}
