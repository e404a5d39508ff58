/*
 * Follows single items between the ground, the flight, the hand and the backpack, and checks that
 * an item is in one place at a time. SetUp wires a listener to the backpack, the holder, the hand
 * point and the pick-up. A pick starts with PickUpItem, which reserves the hand, and the rock is
 * held only after enough frames have run for the flight to land; a backpack take starts with
 * InvokeItemSelected and is complete when that call returns. Hand events and listener events go
 * into one shared journal, so its order shows which came first.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Core/PlayerLoop.h"
#include "game/Core/Common/HolderListener.h"
#include "tests/game/Core/Common/DigRig.h"

namespace {
using namespace Core::CompleteRock;
using Core::Common::GameHolderListener;
using Core::Inventory::CollectableItemInventoryData;
using Korvath::Movement::StandardPickUp;
using ::testing::ElementsAre;

// The dig rig with the flight: rocks lie on a scaled ground, the pick-up point (0.5 s flights, world
// scale 3.5 like the hand point) stands away from them, and the scene's wiring of the listener's two
// events is journalled.
class HolderCase : public DigTest::DigRigCase {
protected:
    void SetUp() override {
        DigRigCase::SetUp();
        ground = &Engine::GameObject::Create("Ground");
        ground->GetTransform().SetPosition({0, -1, 0});
        // A rock at local (2, 0, 1) therefore lies at world (4, -1, 2), so a pick that mixed up
        // local and world values would show.
        ground->GetTransform().SetLocalScale(glm::vec3(2));
        auto& pickUpObject = Engine::GameObject::CreateInactive("PickUpPoint");
        pickUpObject.GetTransform().SetPosition({0, 2, -3});
        pickUpObject.GetTransform().SetLocalScale(glm::vec3(3.5f));
        pickUp = &pickUpObject.AddComponent<StandardPickUp>();
        pickUp->SetStrategy(false, true);
        pickUpObject.SetActive(true);
        auto& listenerObject = Engine::GameObject::Create("Holder listener");
        game = &listenerObject.AddComponent<GameHolderListener>();
        game->Set(backpack, holder, &point->GetTransform());
        game->SetPickUp(pickUp);
        game->SetEnabled(false);
        game->SetEnabled(true);  // connects to the pick-up given after the enable
        // The cast goes across from the item interface to the engine's object base, where the type
        // name is; a null item is written as none.
        auto name = [](ICollectableItem* item) {
            return item != nullptr ? std::string(dynamic_cast<Engine::Object*>(item)->TypeName())
                                   : std::string("none");
        };
        // name is a local of SetUp, so the listener captures a copy of it: the event fires long
        // after SetUp has returned.
        journalConnections += game->ItemInPosition().AddListener(
            [=, this](ICollectableItem* item) { journal.push_back("itemInPosition " + name(item)); });
        journalConnections +=
            game->CurrentDiscarded().AddListener([this] { journal.push_back("currentDiscarded"); });
    }
    // The rock keeps its own local scale of 1 under the ground's 2, and takes another seed where a
    // test lays two.
    SedimentaryRock* LyingRock(glm::vec3 localPosition, int seed = 3) {
        SedimentaryRock* rock = FossilRock(1, seed);
        rock->GetTransform().SetParent(&ground->GetTransform(), false);
        rock->GetTransform().SetLocalPosition(localPosition);
        return rock;
    }
    // Find has an entry to give only after Add; the entry is what InvokeItemSelected takes when a
    // test plays a backpack selection.
    CollectableItemInventoryData& Stored(ICollectableItem& item) {
        EXPECT_TRUE(backpack->Add(item));
        return *backpack->Find(item);
    }
    // Stops at the first idle frame. The limit of 60 makes a flight that never lands fail the
    // check below, not hang the run; the ASSERT leaves this helper only, so the calling test goes
    // on.
    void Land() {
        for (int i = 0; i < 60 && pickUp->IsBusy(); ++i) Engine::PlayerLoop::RunFrames(1);
        ASSERT_FALSE(pickUp->IsBusy()) << "the flight has landed";
    }
    // Where an item is: the hand, the flight, the backpack. It must be in exactly one of them.
    std::vector<std::string> Places(ICollectableItem& item) {
        // An item in two places at once gives two words, so comparing with a single word also
        // proves that it is in neither of the others.
        std::vector<std::string> places;
        if (holder->Current() == &item) places.push_back("hand");
        // The hand's reservation and the pick-up's target are two views of one flight, so either
        // or both add a single word.
        if (holder->ReservedFor() == &item || pickUp->Target() == &item.GetGameObject())
            places.push_back("flight");
        if (backpack->Find(item) != nullptr) places.push_back("backpack");
        return places;
    }
    Core::Inventory::CollectableItemInventoryData* Entry(ICollectableItem& item) {
        return backpack->Find(item);
    }

    Engine::GameObject* ground = nullptr;
    StandardPickUp* pickUp = nullptr;
    GameHolderListener* game = nullptr;
};

TEST_F(HolderCase, APickedRockLiftsOffWhereItLayAtAHundredthAndLandsInTheHandAtThePointsScale) {
    SedimentaryRock* rock = LyingRock({2, 0, 1});
    glm::vec3 lay = rock->GetTransform().GetPosition();
    journal.clear();
    ASSERT_TRUE(game->PickUpItem(rock));
    EXPECT_EQ(rock->GetTransform().GetParent(), nullptr);
    EXPECT_EQ(rock->GetTransform().GetPosition(), lay);
    EXPECT_EQ(rock->GetTransform().GetLocalScale(), glm::vec3(0.01f));
    EXPECT_EQ(holder->State(), HandState::Reserved) << "the hand is kept for the rock during its flight";
    EXPECT_TRUE(journal.empty()) << "nothing is in position before the landing";

    Land();
    EXPECT_EQ(holder->Current(), rock);
    EXPECT_EQ(holder->State(), HandState::Rock);
    EXPECT_EQ(rock->GetTransform().GetParent(), &point->GetTransform());
    // The rock is now a child of the hand point, so the product of the scales up the parents is
    // compared and not the local scale.
    EXPECT_NEAR(rock->GetTransform().GetLossyScale().x, 3.5f, 1e-4f);
    EXPECT_NEAR(glm::length(rock->GetTransform().GetPosition() - glm::vec3(0, 2, -3)), 0.0f, 1e-4f);
    EXPECT_THAT(journal, ElementsAre("set SedimentaryRock", "itemInPosition SedimentaryRock"));
}

// A backpack take in the flight's gap used to fill the empty hand, and the landing rock was then left at
// the hand point held by nobody.
TEST_F(HolderCase, ABackpackTakeDuringAFlightIsRefusedAndEveryItemStaysInOnePlace) {
    SedimentaryRock* stored = FossilRock(1, 5);
    CollectableItemInventoryData& entry = Stored(*stored);
    SedimentaryRock* rock = LyingRock({2, 0, 1});
    ASSERT_TRUE(game->PickUpItem(rock));
    // Five frames leave the rock short of landing, so the take falls in the gap between
    // reservation and holding.
    Engine::PlayerLoop::RunFrames(5);
    backpack->InvokeItemSelected(entry);
    EXPECT_THAT(Places(*rock), ElementsAre("flight"));
    EXPECT_THAT(Places(*stored), ElementsAre("backpack"));
    EXPECT_FALSE(stored->GetGameObject().ActiveSelf()) << "still put away";

    Land();
    EXPECT_THAT(Places(*rock), ElementsAre("hand"));
    EXPECT_THAT(Places(*stored), ElementsAre("backpack"));
    backpack->InvokeItemSelected(entry);
    EXPECT_THAT(Places(*stored), ElementsAre("backpack")) << "a full hand refuses it too";
}

// A busy point used to refuse only after the rock had been lifted off its ground and shrunk.
TEST_F(HolderCase, ABusyPickUpRefusesTheSecondRockBeforeTouchingIt) {
    SedimentaryRock* first = LyingRock({2, 0, 1});
    SedimentaryRock* second = LyingRock({-2, 0, 1}, 4);
    ASSERT_TRUE(game->PickUpItem(first));
    EXPECT_FALSE(game->CanPickUp());
    EXPECT_FALSE(game->PickUpItem(second));
    EXPECT_TRUE(log.Contains("PickUpPoint received a target but already moving another!"));
    EXPECT_EQ(second->GetTransform().GetParent(), &ground->GetTransform());
    EXPECT_EQ(second->GetTransform().GetLocalPosition(), glm::vec3(-2, 0, 1));
    EXPECT_EQ(second->GetTransform().GetLocalScale(), glm::vec3(1));
    // The refused pick must not take over the reservation, or the first rock would land in a hand
    // kept for another.
    EXPECT_EQ(holder->ReservedFor(), first);

    Land();
    EXPECT_EQ(holder->Current(), first);
    EXPECT_FALSE(game->PickUpItem(second)) << "a held rock refuses the next pick, before the flight";
    EXPECT_EQ(second->GetTransform().GetParent(), &ground->GetTransform());
    EXPECT_EQ(second->GetTransform().GetLocalScale(), glm::vec3(1));
}

TEST_F(HolderCase, ARockDestroyedInFlightFreesTheHandForTheNextPick) {
    SedimentaryRock* rock = LyingRock({2, 0, 1});
    ASSERT_TRUE(game->PickUpItem(rock));
    Engine::PlayerLoop::RunFrames(2);
    rock->Destroy();
    Engine::PlayerLoop::RunFrames(2);
    EXPECT_EQ(holder->State(), HandState::Empty);
    EXPECT_TRUE(game->CanPickUp());
    SedimentaryRock* next = LyingRock({1, 0, 0}, 4);
    ASSERT_TRUE(game->PickUpItem(next));
    Land();
    EXPECT_EQ(holder->Current(), next);
}

TEST_F(HolderCase, ABackpackItemGoesToTheHandPointAsSoonAsTheHandTakesIt) {
    SedimentaryRock* stored = FossilRock(1, 5);
    CollectableItemInventoryData& entry = Stored(*stored);
    journal.clear();
    std::vector<std::string> whereAtSet;
    // The entry is looked up inside the event, because once InvokeItemSelected returns the item
    // has left the backpack and the order can no longer be seen.
    journalConnections += holder->CurrentSet().Add([&](ICollectableItem*) {
        whereAtSet.push_back(Entry(*stored) != nullptr ? "still stored" : "taken");
    });
    backpack->InvokeItemSelected(entry);
    EXPECT_THAT(journal, ElementsAre("set SedimentaryRock", "itemInPosition SedimentaryRock"));
    EXPECT_THAT(whereAtSet, ElementsAre("still stored")) << "the hand's listeners run before the move";
    EXPECT_THAT(Places(*stored), ElementsAre("hand"));
    EXPECT_EQ(stored->GetTransform().GetParent(), &point->GetTransform());
    EXPECT_EQ(stored->GetTransform().GetLocalPosition(), glm::vec3(0));
    EXPECT_EQ(stored->GetTransform().GetLocalScale(), glm::vec3(1));
    EXPECT_TRUE(stored->GetGameObject().ActiveInHierarchy());

    holder->DiscardCurrent();
    EXPECT_EQ(journal.back(), "currentDiscarded");
}

TEST_F(HolderCase, ADisabledListenerNeitherTakesFromTheBackpackNorRelays) {
    SedimentaryRock* stored = FossilRock(1, 5);
    CollectableItemInventoryData& entry = Stored(*stored);
    game->SetEnabled(false);
    journal.clear();
    backpack->InvokeItemSelected(entry);
    EXPECT_THAT(Places(*stored), ElementsAre("backpack"));
    // The hand is empty, yet its own event still fires with no item; the missing currentDiscarded
    // is what shows that the relay is off.
    holder->DiscardCurrent();
    EXPECT_THAT(journal, ElementsAre("discarded none"));
}
}  // namespace
