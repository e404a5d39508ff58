/*
 * Checks the containers that hold collected items: adding, refusing and moving them, writing them
 * to the memory store and rebuilding them from it. The fixture writes the container assets, loads
 * them and notes their events in a journal; FakeItem stands in where the kind of item does not
 * matter, while real rocks and fossils are used where the record does. Restart sends the store
 * through its file and refills the same container assets. Several cases edit or copy the stored
 * JSON by hand to reach states that normal adds cannot produce.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Json.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/Inventory/CollectedItemsContainer.h"
#include "game/Core/StoneGeneration/RockItems.h"
#include "game/Core/UserInput/SimpleClickData.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "tests/game/Core/StoneGeneration/RockFixture.h"

namespace {
using namespace Core::Inventory;
using Core::CompleteRock::ICollectableItem;
using Core::CompleteRock::SedimentaryRockSave;
using MemorySaveSystem::Memory;

// An item with a set capacity and priority.
class FakeItem final : public Engine::Component, public ICollectableItem {
public:
    // The qualified call is needed: the plain name would find this override and recurse without
    // end.
    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    std::shared_ptr<Engine::Sprite> Icon() const override { return nullptr; }
    int InventoryCapacity() const override { return capacity; }
    float InventoryPriority() const override { return priority; }
    // Moves under the holder and goes inactive. The cases read the parent and the active flag to
    // tell whether a container accepted the item.
    void TakeToInventory(Engine::Transform& parent) override {
        GetTransform().SetParent(&parent, true);
        Component::GetGameObject().SetActive(false);
    }
    void SetVisible(bool) override {}
    void SetActive(bool active) override { Component::GetGameObject().SetActive(active); }
    void Destroy() override { Engine::Destroy(Component::GetGameObject()); }
    // The record is that of a clean Ammonite whatever the item's fields, so after a restart a
    // FakeItem comes back as a CleanedFossil. With failSave set it throws, to stand for an item
    // that cannot be recorded.
    SedimentaryRockSave CreateSave() override {
        if (failSave) throw std::runtime_error("crushed");
        return SedimentaryRockSave({"Ammonite", -1}, {},
                                   Core::CompleteRock::SedimentaryRockSaveType::CleanFossil);
    }
    int capacity = 1;
    float priority = 0;
    bool failSave = false;
};

class ContainerCase : public RockTest::RockCase {
protected:
    void SetUp() override {
        RockCase::SetUp();
        // The creator and both containers must be on disk before InitContainers, and each
        // container names the creator as an asset.
        Write("Inventory/ItemCreator", R"({"type": "CollectableItemCreator"})");
        // No limit is given here, so the backpack has its default of five slots, on which the
        // counts in the cases depend; the storehouse sets 30.
        Write("Inventory/Backpack",
              R"({"type": "CollectedItemsContainer", "SAVE_KEY": "COLLECTED_ITEMS_BACKPACK",
            "_creator": {"asset": "Inventory/ItemCreator"}})");
        Write("Inventory/Storehouse",
              R"({"type": "CollectedItemsContainer", "SAVE_KEY": "COLLECTED_ITEMS_STOREHOUSE",
            "_creator": {"asset": "Inventory/ItemCreator"}, "_baseLimit": 30, "_limit": 30})");
        ContainersInit::InitContainers();
        backpack = Engine::Resources::Load<CollectedItemsContainer>("Inventory/Backpack");
        storehouse = Engine::Resources::Load<CollectedItemsContainer>("Inventory/Storehouse");
        ASSERT_NE(backpack, nullptr);
        ASSERT_NE(storehouse, nullptr);
        // The listeners share one journal, so a case can check the order of events and not just
        // that they happened. The storehouse's Full event and its adds are not noted.
        connections +=
            backpack->AddFailed().AddListener([this] { journal.push_back("backpack add failed"); });
        connections += backpack->Full().AddListener([this] { journal.push_back("backpack full"); });
        connections +=
            storehouse->AddFailed().AddListener([this] { journal.push_back("storehouse add failed"); });
        connections +=
            backpack->ItemAdded().Add([this](CollectableItemInventoryData*) { journal.push_back("added"); });
    }
    FakeItem& Item(float priority = 0, int capacity = 1) {
        auto& item = Engine::GameObject::Create("item").AddComponent<FakeItem>();
        item.priority = priority;
        item.capacity = capacity;
        return item;
    }
    // Rebuilds the containers as the next run would: the store read back from the file.
    void Restart() {
        // The write also makes the containers store their current records. Clearing before the
        // read ensures that what is rebuilt came from the file. InitContainers refills the loaded
        // assets, so backpack and storehouse stay valid across a restart unless the resources were
        // unloaded.
        ASSERT_TRUE(Memory::WriteToFile());
        Memory::ClearAll();
        ASSERT_TRUE(Memory::ReadFromFile());
        ContainersInit::InitContainers();
    }

    CollectedItemsContainer* backpack = nullptr;
    CollectedItemsContainer* storehouse = nullptr;
    std::vector<std::string> journal;
    Engine::ConnectionList connections;
};
}  // namespace

TEST_F(ContainerCase, AddFillsTheSlotsThenRaisesFullAndRefusesTheNext) {
    // Four of the five slots are filled first, and the journal cleared, so it then holds the
    // events of the fifth item alone, with the add reported before the full backpack.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(backpack->Add(Item()));
    journal.clear();
    FakeItem& fifth = Item();
    EXPECT_TRUE(backpack->Add(fifth));
    EXPECT_EQ(journal, (std::vector<std::string>{"added", "backpack full"}));
    EXPECT_FALSE(fifth.GetGameObject().ActiveSelf());
    EXPECT_EQ(fifth.GetTransform().GetParent(), &backpack->Holder()->GetTransform());
    journal.clear();
    FakeItem& sixth = Item();
    EXPECT_FALSE(backpack->Add(sixth));
    EXPECT_EQ(journal, std::vector<std::string>{"backpack add failed"});
    EXPECT_TRUE(sixth.GetGameObject().ActiveSelf()) << "a refused item stays where it was";
    EXPECT_EQ(backpack->SlotsLeft(), 0);

    // Zero and negative capacities are raised to 1. This holds even now, with five items stored.
    backpack->SetMaxCapacity(0);
    EXPECT_EQ(backpack->MaxCapacity(), 1);
    backpack->SetMaxCapacity(-4);
    EXPECT_EQ(backpack->MaxCapacity(), 1);
}

TEST_F(ContainerCase, MoveAllStopsAtTheFirstRefusalInPriorityOrder) {
    storehouse->SetMaxCapacity(1);
    FakeItem& late = Item(30);
    FakeItem& early = Item(10);
    FakeItem& middle = Item(20);
    for (FakeItem* item : {&late, &early, &middle}) ASSERT_TRUE(backpack->Add(*item));
    journal.clear();
    // Passing true moves by priority, not in the order of adding. The item at 10 takes the only
    // slot, the one at 20 is refused and ends the move, and the one at 30 is never tried, which is
    // why the journal has a single failure.
    backpack->MoveAllToAnother(*storehouse, true);
    ASSERT_EQ(storehouse->Items().size(), 1u);
    EXPECT_EQ(storehouse->Items()[0]->Item(), &early);
    EXPECT_EQ(backpack->Items().size(), 2u);
    EXPECT_EQ(journal, std::vector<std::string>{"storehouse add failed"});
    EXPECT_EQ(early.GetTransform().GetParent(), &storehouse->Holder()->GetTransform());
}

TEST_F(ContainerCase, UnloadTakeAndRemoveOfItemsNotStoredDoNothing) {
    FakeItem& stored = Item();
    FakeItem& loose = Item();
    ASSERT_TRUE(backpack->Add(stored));
    int removed = 0;
    auto connection = backpack->ItemRemoved().Add([&](CollectableItemInventoryData*) { ++removed; });
    // An unusual position, so that a reparenting or reset of the loose item would show.
    loose.GetTransform().SetLocalPosition({3, 3, 3});
    backpack->Unload(loose);
    backpack->Take(loose);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(loose.GetTransform().GetLocalPosition(), glm::vec3(3, 3, 3));
    backpack->Take(stored);
    // Taking a stored item raises ItemRemoved once and makes the item active again, undoing what
    // TakeToInventory did.
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(stored.GetGameObject().ActiveSelf());
}

TEST_F(ContainerCase, ARestartRebuildsEveryItemAndKeepsTheUnreadableOne) {
    errorsExpected = true;
    Core::FossilAndStone::NullPieceInteract tool;
    // The creator needs a tool action before the restart, because it passes one to the rocks it
    // rebuilds.
    Engine::Resources::Load<Core::CompleteRock::CollectableItemCreator>("Inventory/ItemCreator")
        ->SetPieceInteract(&tool);
    auto* rock = Core::CompleteRock::RockCreator::CreateRock(
        Core::Fossil::FossilData::LoadFromResources("Ammonite"), *stone, 1, &tool, "test_a", 8);
    // Without fossil data the creator makes an empty rock, a second kind of record to rebuild.
    auto* empty = Core::CompleteRock::RockCreator::CreateRock(nullptr, *stone, 2, &tool, "test_b", 9);
    ASSERT_NE(rock, nullptr);
    ASSERT_NE(empty, nullptr);
    // Changes the rock from its newly made state, so the record compared after the restart is that
    // of a rock already worked on.
    rock->Stone().Compound()->StonePieces()[0].Core()->GetDamage(0.5f);
    ASSERT_TRUE(backpack->Add(*rock));
    ASSERT_TRUE(backpack->Add(*empty));
    ASSERT_TRUE(backpack->Add(Item()));
    // Taken before the restart: the original rock must not be relied on afterwards, so its text is
    // what the rebuilt one is compared with.
    std::string rockRecord = Engine::ToJson(rock->CreateSave());
    Restart();

    std::vector<CollectableItemInventoryData*> items = backpack->Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->Item()->GetGameObject().GetName(), "SedimentaryRock");
    EXPECT_EQ(items[1]->Item()->GetGameObject().GetName(), "EmptyRock");
    EXPECT_EQ(items[2]->Item()->GetGameObject().GetName(), "CleanedFossil");
    EXPECT_EQ(Engine::ToJson(items[0]->Item()->CreateSave()), rockRecord);
    EXPECT_FALSE(items[0]->Item()->GetGameObject().ActiveSelf());

    // One record that no longer reads (its stone kind is gone) between two good ones.
    std::string text = *Memory::Find("COLLECTED_ITEMS_BACKPACK");
    Engine::Json record;
    ASSERT_TRUE(Engine::ParseJson(text, record));
    record["Items"][1]["StoneSave"]["StoneStatsId"] = "RetiredStone";
    Memory::RemoveSave("COLLECTED_ITEMS_BACKPACK");
    Memory::Store("COLLECTED_ITEMS_BACKPACK", Engine::DumpJson(record));
    // Called directly and not through Restart(), whose write would have the containers store their
    // own records over the edited text.
    ContainersInit::InitContainers();
    EXPECT_EQ(backpack->Items().size(), 2u) << "the other items still load";
    EXPECT_EQ(backpack->KeptRecordCount(), 1);
    backpack->SaveItems();
    Engine::Json written;
    ASSERT_TRUE(Engine::ParseJson(*Memory::Find("COLLECTED_ITEMS_BACKPACK"), written));
    ASSERT_EQ(written["Items"].size(), 3u) << "the unreadable record is written back, not dropped";
    // Kept records are written after those of the live items, so the one edited at index 1 is now
    // at index 2.
    EXPECT_EQ(written["Items"][2]["StoneSave"]["StoneStatsId"], "RetiredStone");
}

TEST_F(ContainerCase, RecordsBeyondTheLimitAllComeBackAndLaterAddsFail) {
    // Seven is more than the backpack's five slots, so the storehouse can produce a valid save
    // that the backpack could not have filled by itself.
    storehouse->SetMaxCapacity(7);
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(storehouse->Add(Item()));
    storehouse->SaveItems();
    std::string text = *Memory::Find("COLLECTED_ITEMS_STOREHOUSE");
    Memory::RemoveSave("COLLECTED_ITEMS_BACKPACK");
    // The storehouse's text under the backpack's key makes the backpack load seven records on the
    // next InitContainers.
    Memory::Store("COLLECTED_ITEMS_BACKPACK", text);
    journal.clear();
    ContainersInit::InitContainers();
    EXPECT_EQ(backpack->Items().size(), 7u);
    // Five slots less seven items. Loading goes past the limit without dropping anything and
    // without raising Full, and adds are refused until there is room again.
    EXPECT_EQ(backpack->SlotsLeft(), -2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "backpack full"), 0);
    EXPECT_FALSE(backpack->Add(Item()));
}

TEST_F(ContainerCase, AnItemThatGivesNoRecordKeepsItsLastOne) {
    errorsExpected = true;
    FakeItem& item = Item();
    ASSERT_TRUE(backpack->Add(item));
    ASSERT_TRUE(backpack->Add(Item()));
    // Gives both items a good record first. The later WriteToFile asks again, the first item
    // throws, and its earlier record has to be used, so the count stays at 2.
    backpack->SaveItems();
    item.failSave = true;
    ASSERT_TRUE(Memory::WriteToFile());
    Engine::Json written;
    ASSERT_TRUE(Engine::ParseJson(*Memory::Find("COLLECTED_ITEMS_BACKPACK"), written));
    EXPECT_EQ(written["Items"].size(), 2u);
    EXPECT_TRUE(log.Contains("crushed"));
}

TEST_F(ContainerCase, TheUpgradeSellsASlotThatSurvivesARestart) {
    auto coins = Engine::ScriptableObject::CreateInstance<Core::Economics::SoftCurrency>();
    coins->SetValue(1000);
    Engine::GameObject& screen = Engine::GameObject::Create("Screen");
    auto& upgrader = screen.AddComponent<CollectedItemsUpgrader>();
    EXPECT_FALSE(upgrader.CanUpgrade()) << "nothing is sold without a container";
    // Fills the container field from JSON by its serialized name, the way asset data gives it,
    // since the upgrader was added at run time without one.
    Engine::Json fields = {{"_container", {{"asset", "Inventory/Backpack"}}}};
    Engine::DataContext context;
    Engine::ReadFields(fields, static_cast<Engine::Object&>(upgrader), context);
    ASSERT_TRUE(context.Ok());
    upgrader.Init(coins.get());
    EXPECT_FLOAT_EQ(upgrader.Cost(), 100);
    upgrader.Upgrade();
    upgrader.Upgrade();
    // Each slot costs a tenth more than the one before: 100, then 100 * 1.1 = 110, then 121. Two
    // upgrades leave 790 coins and take the capacity from 5 to 7.
    EXPECT_FLOAT_EQ(coins->Value(), 1000 - 100 - 110);
    EXPECT_EQ(backpack->MaxCapacity(), 7);
    EXPECT_FLOAT_EQ(upgrader.Cost(), 121);
    Restart();
    EXPECT_EQ(backpack->MaxCapacity(), 7);
}

TEST_F(ContainerCase, MovesByOrderPutLowerLevelsFirstAlsoInLongSessions) {
    Core::FossilAndStone::NullPieceInteract tool;
    auto* levelTwo = Core::CompleteRock::RockCreator::CreateRock(nullptr, *stone, 2, &tool, "test_a", 1);
    auto* levelOne = Core::CompleteRock::RockCreator::CreateRock(nullptr, *stone, 1, &tool, "test_a", 2);
    clock->Advance(100);
    ASSERT_TRUE(backpack->Add(*levelTwo));
    // The priority adds the clock to 1000 per level, here 2 * 1000 + 100.
    EXPECT_NEAR(levelTwo->InventoryPriority(), 2100, 1);
    clock->Advance(1400);
    ASSERT_TRUE(backpack->Add(*levelOne));
    // The level-one rock, stored at about 1500 on the clock, has a priority near 2500 and so sorts
    // behind the level-two rock at 2100 if only the sum is used. The move must therefore compare
    // levels first.
    EXPECT_GT(levelOne->InventoryPriority(), levelTwo->InventoryPriority()) << "the sum mixes the levels up";
    storehouse->SetMaxCapacity(1);
    backpack->MoveAllToAnother(*storehouse, true);
    ASSERT_EQ(storehouse->Items().size(), 1u);
    EXPECT_EQ(storehouse->Items()[0]->Item(), levelOne) << "the lower level goes first";
}

// The end of a run after a find was stored and the scene changed: the world goes (the holder and the
// stored items with it) before the container assets are unloaded, which store their records once more.
TEST_F(ContainerCase, StoredFindsOutliveASceneChangeAndTheEndOfTheRun) {
    std::filesystem::create_directories(root / "scenes");
    for (const auto& [name, text] :
         {std::pair<std::string, std::string>{"build", R"({"scenes": ["Dig", "Camp"]})"},
          {"Dig", R"({"objects": [{"name": "Ground"}]})"},
          {"Camp", R"({"objects": [{"name": "Tent"}]})"}})
        std::ofstream(root / "scenes" / (name + ".json")) << text;
    Engine::SceneManager::Reset();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Dig"));
    auto* stats =
        dynamic_cast<Core::Fossil::FossilStats*>(Core::Fossil::FossilData::LoadFromResources("Ammonite"));
    ASSERT_NE(stats, nullptr);
    auto* fossil = Engine::GameObject::Create("CleanedFossil")
                       .AddComponent<Core::CompleteRock::CleanedFossil>()
                       .Init(*stats);
    ASSERT_NE(fossil, nullptr);
    ASSERT_TRUE(backpack->Add(*fossil));
    // Loading Camp replaces Dig, where the fossil was created. The stored fossil has to survive
    // that, and the frames after it let the change finish.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Camp"));
    Engine::PlayerLoop::RunFrames(2);
    ASSERT_TRUE(Memory::WriteToFile());
    // Stored after the last write: only the records taken at the end keep it.
    ASSERT_TRUE(storehouse->Add(Item()));

    Engine::PlayerLoop::Quit();
    Engine::Resources::UnloadAll();
    // No error on the way (the case checks its log) and every find's record in the store.
    for (const char* key : {"COLLECTED_ITEMS_BACKPACK", "COLLECTED_ITEMS_STOREHOUSE"}) {
        const std::string* text = Memory::Find(key);
        ASSERT_NE(text, nullptr) << key;
        Engine::Json record;
        ASSERT_TRUE(Engine::ParseJson(*text, record)) << *text;
        ASSERT_EQ(record["Items"].size(), 1u) << key << ": " << *text;
        // Holds for both keys: the backpack has a real Ammonite, and the FakeItem in the
        // storehouse writes an Ammonite record as well.
        EXPECT_EQ(record["Items"][0]["FossilSave"]["FossilStatsID"], "Ammonite");
    }

    // The loop was quit above and is reset before the containers are rebuilt.
    Engine::PlayerLoop::Reset();
    Restart();
    // UnloadAll made the fixture's pointers stale, so the backpack is loaded anew. The storehouse
    // pointer is not renewed and must not be used from here on.
    backpack = Engine::Resources::Load<CollectedItemsContainer>("Inventory/Backpack");
    ASSERT_NE(backpack, nullptr);
    ASSERT_EQ(backpack->Items().size(), 1u);
    EXPECT_NE(dynamic_cast<Core::CompleteRock::CleanedFossil*>(backpack->Items()[0]->Item()), nullptr);
    // The scene manager is reached through static calls, so it is reset to keep this case's scenes
    // out of the next one.
    Engine::SceneManager::Reset();
}

// Under ASan: a tool action set on the item creator, once gone, is never handed to a rebuilt rock.
TEST_F(ContainerCase, AnOverridingToolActionThatWentIsNotGivenToRebuiltRocks) {
    struct GoneInteract final : Engine::Object, Core::FossilAndStone::IPieceInteract {
        void Interact(Core::FossilAndStone::IPiece&, const glm::vec3&) override {}
    };
    auto gone = std::make_unique<GoneInteract>();
    // The action is given both to the creator and, below, to the first rock, so it is in use when
    // the item is stored.
    Engine::Resources::Load<Core::CompleteRock::CollectableItemCreator>("Inventory/ItemCreator")
        ->SetPieceInteract(gone.get());
    auto* rock = Core::CompleteRock::RockCreator::CreateRock(
        Core::Fossil::FossilData::LoadFromResources("Ammonite"), *stone, 1, gone.get(), "test_a", 8);
    ASSERT_NE(rock, nullptr);
    ASSERT_TRUE(backpack->Add(*rock));
    // Destroyed before the restart, so the rebuild runs with an action that was set on the creator
    // but no longer exists.
    gone.reset();
    Restart();
    ASSERT_EQ(backpack->Items().size(), 1u);
    auto* rebuilt = dynamic_cast<Core::CompleteRock::SedimentaryRock*>(backpack->Items()[0]->Item());
    ASSERT_NE(rebuilt, nullptr);
    ASSERT_NE(rebuilt->Fossil().Collider(), nullptr);
    // The click is the check itself: it sends the rebuilt rock through its tool action, and a
    // leftover pointer to the destroyed one would be used here, which ASan reports.
    rebuilt->Fossil().Collider()->Interact(Korvath::UserInput::SimpleClickData({0, 0, 0}));
}
