/*
 * Runs the inventory screens against real backpack and storehouse containers: the item grids, two
 * ways of unloading, the capacity label and the feedback for a refused add. A test stores its
 * items first, then builds a grid or component over the container, acts on it, and checks that the
 * container's entries, the buttons on screen and the item counts in the save file agree.
 * Components receive their references by field name through SetEditorFields, which has to happen
 * before they are used. Where an action may destroy items or rebuild buttons, a frame runs before
 * the result is read.
 */
#include <algorithm>
#include <fstream>

#include "engine/Audio/AudioSource.h"
#include "engine/Platform/LocalizeStringEvent.h"
#include "engine/UI/Text.h"
#include "game/View/Inventory/CollectedItemsCapacityLabel.h"
#include "game/View/Inventory/InventoryFeedback.h"
#include "game/View/Inventory/UnloadFromBackpack.h"
#include "tests/game/View/Inventory/StorageFixture.h"

namespace {
using namespace StorageTest;
using Core::CompleteRock::ICollectableItem;

class StorageScreensTest : public StorageFixture {};

TEST_F(StorageScreensTest, TheGridShowsOneButtonPerEntryLatestFirstAndClicksReportTheEntry) {
    auto& a = Stored(*backpack, "Ammonite");
    auto& b = Stored(*backpack, "Trilobite");
    auto& c = Stored(*backpack, "Belemnite");
    auto& grid = Grid(*backpack, "Backpack grid");
    // The container keeps storing order, while the grid shows it reversed: a, b, c stored gives c,
    // b, a on screen. Index 1 is therefore b in either direction.
    EXPECT_EQ(Shown(grid), (std::vector<ICollectableItem*>{&c, &b, &a}));
    std::vector<ICollectableItem*> clicked;
    Engine::Connection connection = grid.ItemClicked().AddListener(
        [&](CollectableItemInventoryData* data) { clicked.push_back(data->Item()); });
    grid.Buttons()[1]->GetButton()->OnClick().Invoke();
    EXPECT_EQ(clicked, std::vector<ICollectableItem*>{&b});
    // The entry itself carries the button that was clicked, so whoever receives the entry can
    // place a menu without knowing the grid.
    EXPECT_EQ(backpack->Find(b)->Sender.Get(), grid.Buttons()[1].Get()) << "the menu opens at the button";
}

TEST_F(StorageScreensTest, DroppingFromTheGridRemovesTheItemAndTheSaveFileFollows) {
    Stored(*backpack, "Ammonite");
    auto& b = Stored(*backpack, "Trilobite");
    auto& grid = Grid(*backpack, "Backpack grid");
    // The reference is taken while the item is alive and tests false once the object is destroyed.
    // After the frame it is the only valid way to ask about the item, since b then refers to a
    // dead object.
    Engine::Ref<Engine::Component> dropped(&b);
    // Two saved items beforehand prove that the single one found later is the effect of the drop
    // and not of a save that never held both.
    ASSERT_EQ(SavedItems("COLLECTED_ITEMS_BACKPACK"), 2u);
    ASSERT_TRUE(grid.RemoveItem(backpack->Find(b)));
    Frame();
    EXPECT_FALSE(dropped) << "the dropped item is destroyed";
    EXPECT_EQ(backpack->Items().size(), 1u);
    EXPECT_EQ(grid.Buttons().size(), 1u);
    EXPECT_EQ(SavedItems("COLLECTED_ITEMS_BACKPACK"), 1u);
    EXPECT_EQ(SavedCoins(), 0) << "dropping pays nothing";
}

TEST_F(StorageScreensTest, RemovingOneButtonTakesItOutOfTheList) {
    Stored(*backpack, "Ammonite");
    auto& b = Stored(*backpack, "Trilobite");
    auto& grid = Grid(*backpack, "Backpack grid");
    // Latest first puts b at index 0 although it was stored second. The check below guards this,
    // because the two-argument RemoveItem is given a button and an entry that belong together.
    auto* button = grid.Buttons()[0].Get();
    ASSERT_EQ(button->Item(), &b);
    ASSERT_TRUE(grid.RemoveItem(button, backpack->Find(b)));
    EXPECT_EQ(grid.Buttons().size(), 1u);
    // The count must hold across a rebuild from the container. Had the removal touched only the
    // button list, the item would return here and the count would be 2.
    grid.Refresh();
    Frame();
    EXPECT_EQ(grid.Buttons().size(), 1u) << "a rebuild leaves no duplicate";
    EXPECT_EQ(grid.GetComponent<CollectedItemsInventory>(), &grid);
}

TEST_F(StorageScreensTest, TheItemInHandIsNeitherDroppedNorDestroyed) {
    auto& a = Stored(*backpack, "Ammonite");
    auto& grid = Grid(*backpack, "Backpack grid");
    // Examination puts the stored item in hand while it stays an entry of the backpack.
    a.SetActive(true);
    ASSERT_TRUE(hand->SetCurrent(&a));
    // The refusal is reported as false and leaves the entry, the object and the save as they were.
    // The frame that follows gives a queued destruction the chance to happen, so the checks after
    // it would notice one.
    EXPECT_FALSE(grid.RemoveItem(backpack->Find(a)));
    Frame();
    EXPECT_TRUE(Engine::Ref<Engine::Component>(&a));
    EXPECT_EQ(backpack->Items().size(), 1u);
    EXPECT_EQ(SavedItems("COLLECTED_ITEMS_BACKPACK"), 1u);
    hand->DiscardCurrent();
}

TEST_F(StorageScreensTest, MoveAllMovesTheLowestFirstStopsAtTheFullStorehouseAndRebuildsBothGrids) {
    // One slot for three items: the first goes in, the second is refused, and the move stops there
    // without trying the third. That is why the failure count expected below is 1 and not 2.
    storehouse->SetMaxCapacity(1);
    auto& early = Stored(*backpack, "Ammonite");
    auto& middle = Stored(*backpack, "Trilobite");
    auto& late = Stored(*backpack, "Belemnite");
    auto& backpackGrid = Grid(*backpack, "Backpack grid");
    auto& storehouseGrid = Grid(*storehouse, "Storehouse grid");
    int addFailed = 0;
    Engine::Connection connection = storehouse->AddFailed().AddListener([&] { ++addFailed; });
    auto& object = Engine::GameObject::Create("Unload");
    auto& unload = object.AddComponent<Korvath::Vastrel::Inventory::UnloadFromBackpack>();
    // The first map assigns fields by name, and each "ref" is a key looked up in the second map,
    // so the short keys only need to match within this call.
    QuovarTest::SetEditorFields(
        unload,
        {{"storeHouse", {{"ref", "s"}}}, {"storeHouseUI", {{"ref", "sg"}}}, {"_backpack", {{"ref", "b"}}}},
        {{"s", storehouse}, {"sg", &storehouseGrid}, {"b", backpack}});
    unload.Do();
    Frame();
    EXPECT_EQ(Held(*storehouse), std::vector<ICollectableItem*>{&early});
    EXPECT_EQ(Held(*backpack), (std::vector<ICollectableItem*>{&middle, &late}));
    EXPECT_EQ(addFailed, 1);
    EXPECT_EQ(Shown(storehouseGrid), std::vector<ICollectableItem*>{&early});
    // Same two items as in the container check above, in reverse, because the grid lists the
    // latest first.
    EXPECT_EQ(Shown(backpackGrid), (std::vector<ICollectableItem*>{&late, &middle}))
        << "the backpack grid has no button left for the moved item";
    // One file holds both containers under separate keys. Two items plus one make the original
    // three, so the move neither lost nor doubled any.
    Engine::Json saved = SavedFile();
    EXPECT_EQ(saved["COLLECTED_ITEMS_BACKPACK"]["Items"].size(), 2u);
    EXPECT_EQ(saved["COLLECTED_ITEMS_STOREHOUSE"]["Items"].size(), 1u);
}

TEST_F(StorageScreensTest, AStaleBackpackButtonCannotDestroyAnItemThatMovedToTheStorehouse) {
    auto& moved = Stored(*backpack, "Ammonite");
    auto& grid = Grid(*backpack, "Backpack grid");
    // The pointer is taken before the move and stays usable because the grid is not told about the
    // move and keeps its old button until something makes it rebuild.
    Korvath::Vastrel::Inventory::CollectedItemButton* stale = grid.Buttons()[0].Get();
    // Moved by code the grid does not follow.
    backpack->MoveAllToAnother(*storehouse, true);
    EXPECT_EQ(stale->ItemData(), nullptr) << "the button finds no backpack entry any more";
    CollectableItemInventoryData* storehouseEntry = storehouse->Find(moved);
    ASSERT_NE(storehouseEntry, nullptr);
    // The entry is valid and its item alive, but it belongs to the storehouse. A grid removes only
    // entries of the container it shows, otherwise this call would destroy a stored item.
    EXPECT_FALSE(grid.RemoveItem(storehouseEntry)) << "an entry of another container is refused";
    // With no entry behind the button, the click reports nothing to drop and makes the grid
    // rebuild from the now empty backpack.
    stale->GetButton()->OnClick().Invoke();
    Frame();
    EXPECT_TRUE(Engine::Ref<Engine::Component>(&moved));
    EXPECT_TRUE(grid.Buttons().empty()) << "the click on the stale button rebuilt the grid";
    EXPECT_EQ(SavedItems("COLLECTED_ITEMS_STOREHOUSE"), 1u);
}

TEST_F(StorageScreensTest, TheUnloadButtonMovesWhatFitsAndLeavesTheRefusedInTheSource) {
    // Two slots with one already taken leave room for a single item. Unlike the move that stops at
    // the first refusal, this button tries each item: a fits, b and c are refused, which gives two
    // failures.
    storehouse->SetMaxCapacity(2);
    Stored(*storehouse, "DinoTooth");
    auto& a = Stored(*backpack, "Ammonite");
    auto& b = Stored(*backpack, "Trilobite");
    auto& c = Stored(*backpack, "Belemnite");
    auto& backpackGrid = Grid(*backpack, "Backpack grid");
    auto& storehouseGrid = Grid(*storehouse, "Storehouse grid");
    int addFailed = 0;
    Engine::Connection connection = storehouse->AddFailed().AddListener([&] { ++addFailed; });
    auto& object = Engine::GameObject::Create("Unload");
    auto& button = object.AddComponent<Korvath::UI::UnloadButton>();
    QuovarTest::SetEditorFields(
        button, {{"_unloadedInventory", {{"ref", "b"}}}, {"_loadedInventory", {{"ref", "s"}}}},
        {{"s", storehouse}, {"b", backpack}});
    button.Unload();
    Frame();
    EXPECT_EQ(Held(*backpack), (std::vector<ICollectableItem*>{&b, &c}));
    EXPECT_EQ(storehouse->Items().size(), 2u);
    // Index 0 is the tooth stored at the start, so the moved item is appended behind it.
    EXPECT_EQ(storehouse->Items()[1]->Item(), &a);
    EXPECT_EQ(addFailed, 2) << "one refusal per item that did not fit";
    EXPECT_EQ(Shown(backpackGrid).size(), 2u);
    EXPECT_EQ(Shown(storehouseGrid).size(), 2u);
    Engine::Json saved = SavedFile();
    EXPECT_EQ(saved["COLLECTED_ITEMS_BACKPACK"]["Items"].size(), 2u);
    EXPECT_EQ(saved["COLLECTED_ITEMS_STOREHOUSE"]["Items"].size(), 2u);
}

TEST_F(StorageScreensTest, TheCapacityLabelFollowsAddsAndRemovals) {
    // The object stays inactive until the label has its references. One item is stored before
    // activation, so the first text shows that the label reads the current count when it is
    // enabled and does not wait for a change.
    auto& object = Engine::GameObject::CreateInactive("Capacity", &canvasObject->GetTransform());
    auto& text = object.AddComponent<Engine::Text>();
    auto& event = object.AddComponent<Engine::LocalizeStringEvent>();
    event.SetTable("ui");
    event.SetEntry("capacity");
    auto& label = object.AddComponent<Korvath::Vastrel::Inventory::CollectedItemsCapacityLabel>();
    QuovarTest::SetEditorFields(label, {{"label", {{"ref", "t"}}}, {"collectedItemsManager", {{"ref", "b"}}}},
                                {{"t", &text}, {"b", backpack}});
    Stored(*backpack, "Ammonite");
    object.SetActive(true);
    EXPECT_EQ(text.GetText(), "Slots: 1/5");
    auto& b = Stored(*backpack, "Trilobite");
    EXPECT_EQ(text.GetText(), "Slots: 2/5");
    // No frame runs between the change and the check: the label has to update within the
    // container's own notification.
    backpack->Remove(b);
    EXPECT_EQ(text.GetText(), "Slots: 1/5");
}

TEST_F(StorageScreensTest, ARefusedAddFlashesTheIconPlaysTheClipAndRelaysTheEvents) {
    auto& image = ImageAt("Backpack icon", {0, 0}, {100, 100});
    auto& object = Engine::GameObject::CreateInactive("Feedback");
    auto& source = object.AddComponent<Engine::AudioSource>();
    auto& flash = object.AddComponent<View::Inventory::BackPackFullIconNotification>();
    auto& sound = object.AddComponent<View::Inventory::BackpackFullSoundNotification>();
    auto& relay = object.AddComponent<View::Inventory::CollectebleItemsContainerEvents>();
    auto* sounds = Engine::Resources::Load<View::Inventory::BackpackSounds>("Inventory/BackpackSounds");
    ASSERT_NE(sounds, nullptr);
    // One reference map serves all three components; each call picks out just the keys its fields
    // name.
    std::map<std::string, Engine::Object*> refs{
        {"i", &image}, {"b", backpack}, {"a", &source}, {"s", sounds}};
    QuovarTest::SetEditorFields(flash,
                                {{"_image", {{"ref", "i"}}},
                                 {"firstColor", {1, 0, 0, 1}},
                                 {"firstColorTime", 0.2},
                                 {"secondColor", {1, 1, 1, 1}},
                                 {"secondColorTime", 0.2},
                                 {"_itemsContainer", {{"ref", "b"}}}},
                                refs);
    QuovarTest::SetEditorFields(sound,
                                {{"_container", {{"ref", "b"}}},
                                 {"_audioSource", {{"ref", "a"}}},
                                 {"_backpackSounds", {{"ref", "s"}}}},
                                refs);
    QuovarTest::SetEditorFields(relay, {{"_container", {{"ref", "b"}}}}, refs);
    std::vector<std::string> relayed;
    Engine::ConnectionList connections;
    connections += relay.AddFailedEvent().AddListener([&] { relayed.push_back("add failed"); });
    connections += relay.FullEvent().AddListener([&] { relayed.push_back("full"); });
    object.SetActive(true);
    // Five items fill the backpack. The fifth add succeeds and raises "full" once, with no "add
    // failed"; the sixth, below, raises only "add failed".
    for (int i = 0; i < 5; ++i) Stored(*backpack, "Ammonite");
    EXPECT_EQ(relayed, std::vector<std::string>{"full"});
    EXPECT_FALSE(backpack->Add(Fossil("Trilobite")));
    EXPECT_EQ(relayed, (std::vector<std::string>{"full", "add failed"}));
    // The null backend plays no sound but counts the clips it was asked for. With another backend
    // the cast gives null and the test stops here.
    auto* backend = dynamic_cast<Engine::NullAudioBackend*>(&Engine::Audio::Backend());
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->CountOf("backpack_full"), 1);
    // 12 frames of 1/60 s make 0.2 s, exactly firstColorTime, so the icon should be close to pure
    // red: r near 1 and g near 0.
    for (int i = 0; i < 12; ++i) Frame(1.0 / 60);
    EXPECT_GT(image.GetColor().r, 0.9f);
    EXPECT_LT(image.GetColor().g, 0.5f) << "red at the end of the first colour";
    // Another 20 frames bring the total to about 0.53 s, beyond the 0.4 s of both colours
    // together, so the fade must have finished on white.
    for (int i = 0; i < 20; ++i) Frame(1.0 / 60);
    EXPECT_NEAR(image.GetColor().g, 1, 1e-3f) << "back to the second colour";
}
}  // namespace
