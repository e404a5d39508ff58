/*
 * Takes a held rock through its outcomes (cleaned with a fossil, cleaned empty, crushed, restored,
 * stored) and checks the journal's event order, the hand's state and the backpack. Cases put a
 * rock in hand with Hold and clear the journal where its entries matter, so that the ones from
 * taking hold drop out. Clean, damage, an ability or a button then triggers the outcome. A
 * destroyed rock stays readable until a frame has run, so cases that expect it gone keep an
 * Engine::Ref and run one first.
 */
#include <gmock/gmock.h>

#include "engine/Core/PlayerLoop.h"
#include "engine/UI/Button.h"
#include "game/Core/Common/InstantCrushButton.h"
#include "tests/game/Core/Common/DigRig.h"

namespace {
using namespace Core::CompleteRock;
using ::testing::ElementsAre;

class ListenerCase : public DigTest::DigRigCase {
protected:
    void Frame() { Engine::PlayerLoop::RunFrames(1); }
    // Builds the restore ability priced in the fixture's coins. The fixture owns the object, so
    // the returned reference is valid until the next call replaces it or the case ends.
    Core::Abilities::RockAbilityStats& Restore(int price) {
        restoreStats = Engine::ScriptableObject::CreateInstance<Core::Abilities::RockAbilityStats>();
        restoreStats->SetAbility(Core::Abilities::RockAbilityEnum::RestoreFossil);
        restoreStats->SetAmountToUse(price);
        restoreStats->SetCurrency(coins);
        return *restoreStats;
    }
    std::unique_ptr<Core::Abilities::RockAbilityStats> restoreStats;
};
}  // namespace

TEST_F(ListenerCase, ACleanedFossilRockBecomesItsFossilInHandBeforeFossilCleanedThenTheRockGoes) {
    SedimentaryRock* rock = Hold(FossilRock());
    journal.clear();
    Clean(*rock);
    // ElementsAre fixes the order: the fossil is in the hand before fossilCleaned is raised, so a
    // listener of that event finds the find and not the rock.
    EXPECT_THAT(journal, ElementsAre("updated SedimentaryRock CleanedFossil",
                                     "fossilCleaned holding CleanedFossil", "rock destroyed"));
    auto* fossil = dynamic_cast<CleanedFossil*>(holder->Current());
    ASSERT_NE(fossil, nullptr);
    EXPECT_EQ(fossil->GetTransform().GetParent(), &point->GetTransform());
    EXPECT_EQ(fossil->GetTransform().GetLocalScale(), glm::vec3(1));
    EXPECT_EQ(holder->State(), HandState::Find);
    // The reference is taken before the frame runs, while the pointer still leads to an object.
    Engine::Ref<SedimentaryRock> gone(rock);
    Frame();
    EXPECT_FALSE(gone);
}

TEST_F(ListenerCase, ACleanedEmptyRockIsDiscardedBeforeStoneCleanedThenDestroyed) {
    Core::CompleteRock::EmptyRock* rock = Hold(EmptyRock());
    journal.clear();
    Clean(*rock);
    // An empty rock leaves no find, so the hand is emptied first and a stoneCleaned listener
    // already meets a free hand.
    EXPECT_THAT(journal, ElementsAre("discarded EmptyRock", "stoneCleaned", "rock destroyed"));
    EXPECT_EQ(holder->State(), HandState::Empty);
}

// A crushed rock must not reach a container: its record would come back as a rock that can be cleaned.
TEST_F(ListenerCase, ACrushedRockRaisesOnceIsNeverStoredAndCanBeThrownAway) {
    SedimentaryRock* rock = Hold(FossilRock());
    journal.clear();
    // One hit far above the core's health, so the crush comes from this single call.
    rock->Fossil().Core()->GetDamage(1e9f);
    EXPECT_THAT(journal, ElementsAre("fossilCrushed"));
    EXPECT_EQ(holder->State(), HandState::Crushed);
    // The journal is not cleared here: the same single entry afterwards shows that cleaning a
    // crushed rock adds neither an outcome nor a second crush.
    Clean(*rock);
    EXPECT_THAT(journal, ElementsAre("fossilCrushed")) << "no outcome after a crush";

    listener->TakeToInventory();
    EXPECT_EQ(holder->Current(), rock);
    EXPECT_TRUE(backpack->Items().empty());

    Engine::Ref<SedimentaryRock> held(rock);
    listener->DestroyCurrent();
    EXPECT_EQ(holder->State(), HandState::Empty);
    Frame();
    EXPECT_FALSE(held);
}

TEST_F(ListenerCase, RestoreAfterACrushGivesAFreshRockOfTheSameKindsLevelAndMeshThatCleansNormally) {
    SedimentaryRock* rock = Hold(FossilRock(2));
    rock->Fossil().Core()->GetDamage(1e9f);
    auto& restore = Restore(50);
    // The price bound is inclusive: 49 coins are refused for a price of 50, while exactly 50 are
    // accepted and leave 0.
    coins->SetValue(49);
    EXPECT_FALSE(manager->CanUseAbility(restore));
    coins->SetValue(50);
    ASSERT_TRUE(manager->UseAbility(restore));
    EXPECT_FLOAT_EQ(coins->Value(), 0);
    auto* fresh = dynamic_cast<SedimentaryRock*>(holder->Current());
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, rock);
    EXPECT_EQ(holder->State(), HandState::Rock);
    // The crushed rock is still read here although it was replaced, which works only because no
    // frame has run since the ability was used.
    EXPECT_EQ(fresh->Fossil().Stats(), rock->Fossil().Stats());
    EXPECT_EQ(fresh->Stone().StoneStats(), rock->Stone().StoneStats());
    EXPECT_EQ(fresh->Stone().Level().Level(), 2);
    EXPECT_EQ(fresh->Stone().MeshInstance()->Value(), rock->Stone().MeshInstance()->Value());
    EXPECT_GT(fresh->Fossil().Core()->Health().Value(), 0);
    EXPECT_EQ(fresh->GetTransform().GetParent(), &point->GetTransform());
    journal.clear();
    Clean(*fresh);
    EXPECT_THAT(journal, ::testing::Contains("fossilCleaned holding CleanedFossil"));
}

TEST_F(ListenerCase, TheTakeButtonStoresWhatIsHeldOnlyWhenTheBackpackTakesIt) {
    SedimentaryRock* rock = Hold(FossilRock());
    listener->TakeToInventory();
    EXPECT_EQ(holder->State(), HandState::Empty) << "an uncleaned rock is stored as it is";
    ASSERT_EQ(backpack->Items().size(), 1u);
    EXPECT_EQ(backpack->Items()[0]->Item(), rock);

    // The first rock is already stored, so a capacity of 1 leaves no room for the second find and
    // 2 leaves just enough.
    backpack->SetMaxCapacity(1);
    SedimentaryRock* second = Hold(FossilRock(1, 5));
    Clean(*second);
    // Cleaning swapped the rock for its fossil, so the held item has to be read after Clean;
    // second no longer names what is in the hand.
    ICollectableItem* fossil = holder->Current();
    listener->TakeToInventory();
    EXPECT_EQ(holder->Current(), fossil) << "a full backpack keeps the find in hand";
    backpack->SetMaxCapacity(2);
    listener->TakeToInventory();
    EXPECT_EQ(holder->State(), HandState::Empty);
    EXPECT_EQ(backpack->Items().size(), 2u);
}

// The cleaned fossil made here must not be taken in place of what the hand holds after someone else
// emptied it.
TEST_F(ListenerCase, AfterAForeignDiscardTheTakeStoresTheItemInHandNotTheOldFossil) {
    SedimentaryRock* rock = Hold(FossilRock());
    Clean(*rock);
    // Empties the hand through the holder itself, not through the listener, which must therefore
    // ask the holder for the current item when it stores.
    holder->DiscardCurrent();
    SedimentaryRock* next = Hold(FossilRock(1, 6));
    listener->TakeToInventory();
    ASSERT_EQ(backpack->Items().size(), 1u);
    EXPECT_EQ(backpack->Items()[0]->Item(), next);
}

TEST_F(ListenerCase, ASecondInitDoesNotDoubleTheOutcome) {
    listener->Init(*holder);
    SedimentaryRock* rock = Hold(FossilRock());
    journal.clear();
    Clean(*rock);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "fossilCleaned holding CleanedFossil"), 1);
}

TEST_F(ListenerCase, TheDeveloperCrushButtonHidesItselfAndFinishesTheHeldRockOnlyWhileShown) {
    auto& object = Engine::GameObject::Create("InstantCrush");
    auto& button = object.AddComponent<Engine::Button>();
    auto& crush = object.AddComponent<DevTools::Rock::InstantCrushButton>();
    crush.Set(listener, &button);
    EXPECT_FALSE(object.ActiveSelf()) << "hidden until the developer panel shows it";
    Hold(FossilRock());
    // Invoking the event directly reaches the handler even while the object is inactive, so the
    // handler itself has to check that the button is shown.
    button.OnClick().Invoke();
    EXPECT_EQ(holder->State(), HandState::Rock) << "a hidden button does nothing";

    object.SetActive(true);
    journal.clear();
    button.OnClick().Invoke();
    EXPECT_THAT(journal, ElementsAre("updated SedimentaryRock CleanedFossil",
                                     "fossilCleaned holding CleanedFossil", "rock destroyed"));
    EXPECT_EQ(holder->State(), HandState::Find);
    // The hand now holds the fossil from the previous click, so this click has to leave it alone.
    button.OnClick().Invoke();
    EXPECT_EQ(holder->State(), HandState::Find) << "a find in hand is no rock to finish";
}
