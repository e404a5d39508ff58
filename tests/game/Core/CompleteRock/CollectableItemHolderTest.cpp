/*
 * Checks the hand, which holds one item at a time, together with the rock events derived from it.
 * Fake items and rocks are put in, swapped, discarded or destroyed, while the fixture writes the
 * events of both objects into one journal. The rock events follow the hand's events and narrow
 * them to rocks: a rock swapped for a rock is a refresh, and a rock swapped for another item is a
 * cleaned fossil. The last case walks the hand's states, including a reservation that keeps the
 * hand for one item.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "game/Core/CompleteRock/RockHolderEvents.h"

namespace {
using namespace Core::CompleteRock;
using ::testing::ElementsAre;

// An item component; a rock when asked.
class FakeItem final : public Engine::Component, public ICollectableItem {
public:
    // Both bases declare this method, so the call is qualified: it answers the interface with the
    // component's own object and does not call itself.
    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    std::shared_ptr<Engine::Sprite> Icon() const override { return nullptr; }
    int InventoryCapacity() const override { return 1; }
    float InventoryPriority() const override { return 0; }
    void TakeToInventory(Engine::Transform&) override {}
    void SetVisible(bool) override {}
    void SetActive(bool) override {}
    void Destroy() override {}
    SedimentaryRockSave CreateSave() override { return {}; }
};
class FakeRock final : public Engine::Component, public IRock {
public:
    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    std::shared_ptr<Engine::Sprite> Icon() const override { return nullptr; }
    int InventoryCapacity() const override { return 1; }
    float InventoryPriority() const override { return 0; }
    void TakeToInventory(Engine::Transform&) override {}
    void SetVisible(bool) override {}
    void SetActive(bool) override {}
    void Destroy() override {}
    SedimentaryRockSave CreateSave() override { return {}; }
    // The fake has no stone to return a reference to, so a call aborts the test run; the hand and
    // its events have to work without asking for it.
    Core::Stone::StoneLinks& Stone() override { std::abort(); }
    void SetInteractable(bool) override {}
    Engine::Event<IRock*>& OnRockDestroy() override { return _onDestroy; }

private:
    Engine::Event<IRock*> _onDestroy;
};

class HandCase : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        hand = Engine::ScriptableObject::CreateInstance<CollectableItemHolder>();
        events = Engine::ScriptableObject::CreateInstance<RockHolderEvents>();
        events->SetHolder(hand.get());
        // A null item gets a name too, because discarding from an empty hand still raises the
        // event, with null.
        auto name = [](ICollectableItem* item) {
            return item ? item->GetGameObject().GetName() : std::string("none");
        };
        connections +=
            hand->CurrentSet().Add([=, this](ICollectableItem* i) { journal.push_back("set " + name(i)); });
        connections += hand->CurrentDiscarded().Add(
            [=, this](ICollectableItem* i) { journal.push_back("discarded " + name(i)); });
        connections += hand->CurrentUpdated().Add([=, this](ICollectableItem* a, ICollectableItem* b) {
            journal.push_back("updated " + name(a) + " " + name(b));
        });
        // Init comes after the hand's listeners are connected, so in the journal each hand entry
        // stands before the rock entry that follows from it, such as "set Rock" before "rock set
        // Rock".
        events->Init();
        connections +=
            events->CurrentSet().Add([=, this](IRock* r) { journal.push_back("rock set " + name(r)); });
        connections += events->CurrentDiscarded().Add(
            [=, this](IRock* r) { journal.push_back("rock discarded " + name(r)); });
        connections += events->FossilCleaned().Add([=, this](IRock* a, ICollectableItem* b) {
            journal.push_back("fossil cleaned " + name(a) + " " + name(b));
        });
        connections += events->RockRefreshed().Add([=, this](IRock* a, IRock* b) {
            journal.push_back("rock refreshed " + name(a) + " " + name(b));
        });
    }
    void TearDown() override {
        // Disconnects first, so that nothing raised while the engine resets is written to the
        // journal.
        connections.Clear();
        Engine::PlayerLoop::Reset();
    }
    // The engine owns the created object, so the reference holds until the object is destroyed or
    // the player loop is reset.
    template <class T>
    T& Item(const std::string& name) {
        return Engine::GameObject::Create(name).AddComponent<T>();
    }

    std::unique_ptr<CollectableItemHolder> hand;
    // Declared after the hand it points to, so it is destroyed before it.
    std::unique_ptr<RockHolderEvents> events;
    std::vector<std::string> journal;
    Engine::ConnectionList connections;
};
}  // namespace

TEST_F(HandCase, TheThreeEventsInTheirOrder) {
    auto& rock = Item<FakeRock>("Rock");
    auto& fresh = Item<FakeRock>("Fresh");
    auto& fossil = Item<FakeItem>("Fossil");
    // Null and a second item are both refused without an event, which is why neither call appears
    // in the journal.
    EXPECT_FALSE(hand->SetCurrent(nullptr));
    EXPECT_TRUE(hand->SetCurrent(&rock));
    EXPECT_FALSE(hand->SetCurrent(&fossil)) << "the hand is full";
    hand->UpdateCurrent(&fresh);
    EXPECT_EQ(events->Current(), &fresh);
    // The fossil is no rock, so the rock view of the hand turns null although the hand itself is
    // still full.
    hand->UpdateCurrent(&fossil);
    EXPECT_EQ(events->Current(), nullptr);
    hand->DiscardCurrent();
    // The second discard finds the hand empty and still raises, giving "discarded none". Neither
    // discard has a rock entry, since no rock was in the hand by then.
    hand->DiscardCurrent();
    EXPECT_THAT(journal, ElementsAre("set Rock", "rock set Rock", "updated Rock Fresh",
                                     "rock refreshed Rock Fresh", "updated Fresh Fossil",
                                     "fossil cleaned Fresh Fossil", "discarded Fossil", "discarded none"));
}

TEST_F(HandCase, AnItemDestroyedWithItsSceneLeavesTheHandEmpty) {
    auto& rock = Item<FakeRock>("Rock");
    hand->SetCurrent(&rock);
    Engine::Destroy(rock.GetGameObject());
    // Destruction is deferred, so it is flushed here; after that the hand must report null and not
    // a pointer to the dead item.
    Engine::PlayerLoop::FlushDestroyed();
    EXPECT_EQ(hand->Current(), nullptr);
    journal.clear();
    hand->DiscardCurrent();
    EXPECT_THAT(journal, ElementsAre("discarded none"));
}

TEST_F(HandCase, TheHandsStatesMoveOnlyAlongTheirEdges) {
    auto& flying = Item<FakeRock>("Flying");
    auto& stored = Item<FakeItem>("Stored");
    auto& fresh = Item<FakeRock>("Fresh");
    EXPECT_EQ(hand->State(), HandState::Empty);
    EXPECT_TRUE(hand->Reserve(flying));
    EXPECT_EQ(hand->State(), HandState::Reserved);
    EXPECT_FALSE(hand->Reserve(stored)) << "one flight at a time";
    // A reservation admits only the item it was made for: Stored is turned away, and Flying then
    // moves the hand from Reserved to Rock.
    EXPECT_FALSE(hand->SetCurrent(&stored)) << "the flying rock has the hand";
    EXPECT_TRUE(hand->SetCurrent(&flying));
    EXPECT_EQ(hand->State(), HandState::Rock);
    hand->MarkCrushed();
    EXPECT_EQ(hand->State(), HandState::Crushed);
    // An update is allowed from Crushed, and the kind of the new item sets the state: a rock gives
    // Rock, and the plain item below gives Find.
    hand->UpdateCurrent(&fresh);
    EXPECT_EQ(hand->State(), HandState::Rock) << "a rebuilt rock is whole";
    hand->UpdateCurrent(&stored);
    EXPECT_EQ(hand->State(), HandState::Find);
    hand->DiscardCurrent();
    EXPECT_EQ(hand->State(), HandState::Empty);

    EXPECT_TRUE(hand->Reserve(flying));
    hand->CancelReservation(stored);
    EXPECT_EQ(hand->State(), HandState::Reserved) << "only the reserved item cancels";
    // The reserved item never arrives, so without this release the hand would stay blocked for
    // every later item.
    Engine::Destroy(flying.GetGameObject());
    Engine::PlayerLoop::FlushDestroyed();
    EXPECT_EQ(hand->State(), HandState::Empty) << "a rock destroyed in flight frees the hand";
}
