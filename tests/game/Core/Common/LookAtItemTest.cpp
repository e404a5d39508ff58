/*
 * Checks a view that shows a backpack item at a point while the item stays an entry of the
 * backpack and becomes the hand's current item. Selecting an entry starts a showing; HideItem,
 * SellItem, DestroyItem, switching off the view's object or unloading its scene ends it. SetUp
 * only stores two items, so a test must call MakeView before it selects. Hand and view write to
 * one journal, whose order is part of what is checked. A destroyed item is gone only after a frame
 * has run, which is why tests keep an engine reference and look at it then.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Scene.h"
#include "game/Core/Common/LookAtItem.h"
#include "game/Core/UserInput/CursorRotate.h"
#include "tests/game/Core/Common/DigRig.h"

namespace {
using namespace Core::CompleteRock;
using Core::Common::LookAtItem;
using Korvath::UserInput::CursorRotate;
using ::testing::ElementsAre;

// The backpack screen's examination view over the dig rig's hand and backpack, with a cleaned fossil and
// a rock stored; coins receive the sales. The view's three events are journalled after the hand's.
class LookCase : public DigTest::DigRigCase {
protected:
    void SetUp() override {
        DigRigCase::SetUp();
        fossil = Find();
        rock = FossilRock(1, 5);
        ASSERT_TRUE(backpack->Add(*fossil));
        ASSERT_TRUE(backpack->Add(*rock));
    }
    // The view, with its point under it or in a root of its own before or after the view's.
    void MakeView(const std::string& pointPlace = "under the view") {
        // Creation order is what sets the places apart, so the view's object is made between the
        // two possible roots. The word must be one of these three, as no other makes a point.
        Engine::GameObject* pointObject = nullptr;
        if (pointPlace == "in a root before the view")
            pointObject = &Engine::GameObject::Create("FossilPoint");
        screen = &Engine::GameObject::Create("Backpack screen");
        if (pointPlace == "under the view")
            pointObject = &Engine::GameObject::Create("FossilPoint", &screen->GetTransform());
        if (pointPlace == "in a root after the view")
            pointObject = &Engine::GameObject::Create("FossilPoint");
        pointObject->GetTransform().SetPosition({0, 0, 5});
        pointObject->GetTransform().SetLocalScale(glm::vec3(2));
        fossilPoint = &pointObject->GetTransform();
        view = &screen->AddComponent<LookAtItem>();
        view->Set(backpack, fossilPoint, holder, coins);
        journalConnections += view->BeforeItemSelected().AddListener([this] { journal.push_back("before"); });
        journalConnections += view->ItemSelected().AddListener([this] { journal.push_back("itemSelected"); });
        journalConnections +=
            view->ItemDiscarded().AddListener([this] { journal.push_back("itemDiscarded"); });
    }
    // Makes a cleaned fossil and looks nothing up. The source rock is destroyed and a frame run,
    // so that only the product is left and it is seen to outlive its source.
    CleanedFossil* Find() {
        SedimentaryRock* source = FossilRock(1, 7);
        CleanedFossil* clean = source->CreateCleanFossil();
        source->Destroy();
        Engine::PlayerLoop::RunFrames(1);
        return clean;
    }
    void Select(ICollectableItem& item) { backpack->InvokeItemSelected(*backpack->Find(item)); }
    int LiveRotates(ICollectableItem& item) {
        int live = 0;
        // A component asked to go may still be listed until the frame ends, so those marked for
        // destruction are left out of the count.
        for (CursorRotate* r : item.GetGameObject().GetComponents<CursorRotate>())
            live += !r->IsDestroyRequested();
        return live;
    }
    // Put away as the container keeps its items: inactive under its holder.
    bool PutAway(ICollectableItem& item) {
        // The item's own active flag is tested and not the one in the hierarchy, since that would
        // be false under any inactive parent.
        return backpack->Find(item) != nullptr && !item.GetGameObject().ActiveSelf() &&
               item.GetGameObject().GetTransform().GetParent() == &backpack->Holder()->GetTransform();
    }

    CleanedFossil* fossil = nullptr;
    SedimentaryRock* rock = nullptr;
    Engine::GameObject* screen = nullptr;
    Engine::Transform* fossilPoint = nullptr;
    LookAtItem* view = nullptr;
};

TEST_F(LookCase, ASelectedItemIsShownAtThePointHeldAndStillStored) {
    MakeView();
    // Tilted beforehand, as otherwise the identity rotation expected below could hold even if the
    // view never set it.
    fossil->GetTransform().SetLocalRotation(glm::quat(glm::vec3(0.3f, 0.2f, 0.1f)));
    journal.clear();
    Select(*fossil);
    EXPECT_THAT(journal, ElementsAre("before", "set CleanedFossil", "itemSelected"));
    EXPECT_EQ(holder->Current(), fossil);
    EXPECT_NE(backpack->Find(*fossil), nullptr) << "an examined item stays an entry of its container";
    Engine::Transform& t = fossil->GetTransform();
    EXPECT_EQ(t.GetParent(), fossilPoint);
    EXPECT_EQ(t.GetLocalPosition(), glm::vec3(0));
    EXPECT_EQ(t.GetLocalScale(), glm::vec3(1));
    EXPECT_EQ(t.GetLocalRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(fossil->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(LiveRotates(*fossil), 1) << "a drag turns it";

    journal.clear();
    Select(*rock);
    EXPECT_TRUE(journal.empty()) << "a full hand ignores the next selection";
    EXPECT_TRUE(PutAway(*rock));
}

TEST_F(LookCase, AnExaminedItemPutBackIsStoredAgainAndCanBeShownOnceMore) {
    MakeView();
    Select(*rock);
    journal.clear();
    view->HideItem();
    EXPECT_THAT(journal, ElementsAre("discarded SedimentaryRock", "itemDiscarded"));
    EXPECT_TRUE(holder->IsFree());
    EXPECT_TRUE(PutAway(*rock));
    EXPECT_EQ(LiveRotates(*rock), 0);

    journal.clear();
    view->HideItem();
    EXPECT_TRUE(journal.empty()) << "nothing in hand: nothing to put back";
    Select(*rock);
    // The hide and this second showing fall between the same two frames, so the old rotator may
    // still be waiting for its end when the new one is wanted; after the frame exactly one must be
    // left.
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_EQ(holder->Current(), rock);
    EXPECT_EQ(LiveRotates(*rock), 1) << "one rotator, not one per showing";
    EXPECT_EQ(backpack->Items().size(), 2u);
}

TEST_F(LookCase, SellingPaysACleanedFossilsPriceOnceAndDestroysItButNotARock) {
    MakeView();
    coins->SetValue(1000);
    Select(*rock);
    view->SellItem();
    EXPECT_EQ(coins->Value(), 1000) << "only cleaned fossils are sold";
    EXPECT_EQ(holder->Current(), rock);
    // Frees the hand, since a full one would ignore the selection of the fossil.
    view->HideItem();

    Select(*fossil);
    float price = fossil->Stats()->SoldCost();
    ASSERT_GT(price, 0);
    // Each change is recorded with the total at that moment: with a price of 40 the list must be
    // just 1040, while paying in two steps would leave two values.
    std::vector<float> changes;
    journalConnections += coins->OnScoreChanged().Add([&] { changes.push_back(coins->Value()); });
    Engine::Ref<CleanedFossil> sold(fossil);
    view->SellItem();
    EXPECT_THAT(changes, ElementsAre(1000 + price)) << "one assignment";
    EXPECT_TRUE(holder->IsFree());
    // Must come before the frame runs, as the fossil is passed by reference and is gone
    // afterwards.
    EXPECT_EQ(backpack->Find(*fossil), nullptr);
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_FALSE(sold);
}

TEST_F(LookCase, DestroyRemovesTheEntryAndEmptiesTheHand) {
    MakeView();
    Select(*rock);
    Engine::Ref<SedimentaryRock> destroyed(rock);
    journal.clear();
    view->DestroyItem();
    EXPECT_THAT(journal, ElementsAre("discarded SedimentaryRock", "itemDiscarded"));
    EXPECT_EQ(backpack->Items().size(), 1u);
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_FALSE(destroyed);
}

TEST_F(LookCase, TheControlsOfAViewWhoseObjectIsInactiveDoNothing) {
    MakeView();
    auto& secondScreen = Engine::GameObject::Create("Second screen");
    auto& second = secondScreen.AddComponent<LookAtItem>();
    second.Set(backpack, fossilPoint, holder, coins);
    // Switched off before the selection, so the second view takes no part in the showing and its
    // controls could only act on what the first one shows.
    secondScreen.SetActive(false);
    Select(*fossil);
    coins->SetValue(10);
    second.HideItem();
    second.SellItem();
    second.DestroyItem();
    EXPECT_EQ(holder->Current(), fossil);
    EXPECT_EQ(coins->Value(), 10);
    EXPECT_EQ(backpack->Items().size(), 2u);
    EXPECT_EQ(fossil->GetTransform().GetParent(), fossilPoint);
}

TEST_F(LookCase, AViewSwitchedOffPutsItsItemBackWithoutAnnouncingIt) {
    MakeView();
    Select(*fossil);
    journal.clear();
    screen->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("discarded CleanedFossil"));
    EXPECT_TRUE(PutAway(*fossil));
    EXPECT_TRUE(holder->IsFree());
}

// The dig's view over the storehouse sells the fossil cleaned in hand, which no container lists.
TEST_F(LookCase, AHeldItemThatIsNoEntryIsNeverPutBackButCanBeSoldOrDestroyed) {
    MakeView();
    SedimentaryRock* loose = Hold(FossilRock(1, 9));
    view->HideItem();
    EXPECT_EQ(holder->Current(), loose);
    EXPECT_EQ(loose->GetTransform().GetParent(), &point->GetTransform()) << "not put under the container";
    Engine::Ref<SedimentaryRock> destroyed(loose);
    view->DestroyItem();
    EXPECT_TRUE(holder->IsFree());
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_FALSE(destroyed);

    CleanedFossil* cleaned = Find();
    cleaned->GetTransform().SetParent(&point->GetTransform(), false);
    ASSERT_TRUE(holder->SetCurrent(cleaned));
    coins->SetValue(1000);
    view->SellItem();
    // The price can still be read after the sale, as no frame has run to finish the fossil's
    // destruction.
    EXPECT_EQ(coins->Value(), 1000 + cleaned->Stats()->SoldCost());
    EXPECT_TRUE(holder->IsFree());
    EXPECT_EQ(backpack->Items().size(), 2u) << "the stored items are not touched";
}

// A shown item used to be parented into the scene while its container kept the entry: the scene's end
// destroyed it, and the container's next save had no record to write for it.
TEST_F(LookCase, AnExaminedItemOutlivesTheEndOfItsSceneWhereverThePointIs) {
    // A round checks that the item came whole out of the scene end of the round before, so the
    // first place is repeated to check the third.
    for (const char* place : {"in a root before the view", "under the view", "in a root after the view",
                              "in a root before the view"}) {
        SCOPED_TRACE(place);
        Engine::Scene& backpackScene = Engine::World::CreateScene(std::string("Backpack ") + place);
        Engine::Scene& previous = Engine::World::ActiveScene();
        // The view's objects are to belong to this scene, so it is active while they are made, and
        // the old one is active again before the unload takes them away.
        Engine::World::SetActiveScene(backpackScene);
        MakeView(place);
        Select(*fossil);
        ASSERT_EQ(holder->Current(), fossil);
        // Whole again after the previous round's scene end: an item whose end hooks ran can never wake.
        EXPECT_TRUE(fossil->GetGameObject().ActiveInHierarchy());
        Engine::World::SetActiveScene(previous);
        Engine::World::UnloadScene(backpackScene);
        Engine::PlayerLoop::RunFrames(1);
        // Made after the unload and tested first, because the lines below go through the raw
        // pointer.
        Engine::Ref<CleanedFossil> kept(fossil);
        ASSERT_TRUE(kept) << "the item is alive";
        EXPECT_TRUE(PutAway(*fossil));
        EXPECT_TRUE(holder->IsFree());
        EXPECT_EQ(LiveRotates(*fossil), 0);
        backpack->SaveItems();
        const std::string* record = MemorySaveSystem::Memory::Find(backpack->SaveKey());
        ASSERT_NE(record, nullptr);
        // An array that opens with an object has an entry in it; an empty list would read [] and
        // not match.
        EXPECT_NE(record->find("\"Items\":[{"), std::string::npos) << *record;
        EXPECT_EQ(backpack->Items().size(), 2u);
    }
}
}  // namespace
