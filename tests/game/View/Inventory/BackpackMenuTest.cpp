/*
 * Clicks through the backpack's item menu as a player would and checks the container, the coins
 * and the save file afterwards. `Open` presses an item's button in the grid and returns the
 * entries the menu then offers, and `Press` clicks one of those entries, so a test calls them in
 * that order. Sell, drop and view are separate components on the view's object, each adding its
 * own entry. The last test leaves the menu aside and checks the messages posted when the backpack
 * fills up and when it refuses an item.
 */
#include <algorithm>
#include <fstream>

#include "game/View/Inventory/BackpackView.h"
#include "game/View/Inventory/InventoryFeedback.h"
#include "game/View/Inventory/UnloadFromBackpack.h"
#include "tests/game/View/Inventory/StorageFixture.h"

namespace {
using namespace StorageTest;
using Core::CompleteRock::ICollectableItem;
using Korvath::UI::Backpack::BackpackView;

// A stored item that is not a fossil, as a rock is to the menu.
class PlainRock final : public Engine::Component, public ICollectableItem {
public:
    // The qualified call reaches the component's own method. Without `Component::` this override
    // would call itself without end.
    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    std::shared_ptr<Engine::Sprite> Icon() const override { return nullptr; }
    int InventoryCapacity() const override { return 1; }
    float InventoryPriority() const override { return 0; }
    // Stored items stay alive as inactive objects under the storage's parent.
    void TakeToInventory(Engine::Transform& parent) override {
        GetTransform().SetParent(&parent, true);
        Component::GetGameObject().SetActive(false);
    }
    void SetVisible(bool) override {}
    void SetActive(bool active) override { Component::GetGameObject().SetActive(active); }
    void Destroy() override { Engine::Destroy(Component::GetGameObject()); }
    Core::CompleteRock::SedimentaryRockSave CreateSave() override {
        return Core::CompleteRock::SedimentaryRockSave(
            {"Ammonite", -1}, {}, Core::CompleteRock::SedimentaryRockSaveType::EmptyRock);
    }
};

// The backpack grid with its item menu: sell (for coins), drop and view entries on the menu's object.
class BackpackMenuTest : public StorageFixture {
protected:
    // The grid and the menu are made first because the view and its entries link to them. The
    // view's object is switched on last, when its components have their fields. The entries later
    // appear as sell, drop, view, the order in which the components are added here.
    void SetUp() override {
        StorageFixture::SetUp();
        grid = &Grid(*backpack, "Backpack grid");
        auto& menuObject = Engine::GameObject::CreateInactive("Menu", &canvasObject->GetTransform());
        auto& content = Engine::GameObject::Create("Content", &menuObject.GetTransform());
        Engine::RectTransform::Ensure(content);
        menu = &menuObject.AddComponent<Korvath::UI::Dropdown::DropdownMenu>();
        menu->_element_PREFAB = "Prefabs/UI/DropdownMenuElement";
        menu->_content = &content.GetTransform();
        viewObject = &Engine::GameObject::CreateInactive("Backpack view", &canvasObject->GetTransform());
        view = &viewObject->AddComponent<BackpackView>();
        auto& sell = viewObject->AddComponent<SellItem>();
        auto& drop = viewObject->AddComponent<Korvath::UI::Backpack::BackpackDropItem>();
        auto& look = viewObject->AddComponent<Korvath::UI::Backpack::ViewElement>();
        // One table of links serves the view and its three entries, and each names the keys it
        // needs.
        std::map<std::string, Engine::Object*> refs{
            {"g", grid}, {"m", menu}, {"v", view}, {"c", coins}, {"h", hand}};
        // `SystemName` is what the tests look entries up by, and `ViewText` is the key of the text
        // shown.
        auto entry = [](const char* name, const char* key) {
            return Engine::Json{{"SystemName", name}, {"ViewText", key}};
        };
        QuovarTest::SetEditorFields(*view, {{"_inventory", {{"ref", "g"}}}, {"_menu", {{"ref", "m"}}}}, refs);
        QuovarTest::SetEditorFields(sell,
                                    {{"_sellElement", entry("sell", "sell_for")},
                                     {"_currency", {{"ref", "c"}}},
                                     {"_backpackView", {{"ref", "v"}}}},
                                    refs);
        QuovarTest::SetEditorFields(
            drop, {{"_dropElement", entry("drop", "drop")}, {"_inventoryView", {{"ref", "g"}}}}, refs);
        QuovarTest::SetEditorFields(look,
                                    {{"_viewElement", entry("view", "view")},
                                     {"_backpackView", {{"ref", "v"}}},
                                     {"_holder", {{"ref", "h"}}}},
                                    refs);
        viewObject->SetActive(true);
        // Records what the container reports as selected, which is how the view entry's effect is
        // seen.
        connections +=
            backpack->ItemSelected().Add([this](ICollectableItem* item) { selected.push_back(item); });
    }
    // The hand is emptied before the base class tears the scene down and unloads the asset that
    // `hand` points to.
    void TearDown() override {
        if (hand->Current() != nullptr) hand->DiscardCurrent();
        StorageFixture::TearDown();
    }
    // Like `Stored`, but for a rock: half a second passes first, so it goes in later than the item
    // before.
    PlainRock& StoredRock() {
        Frame(0.5);
        auto& rock = Engine::GameObject::Create("rock").AddComponent<PlainRock>();
        EXPECT_TRUE(backpack->Add(rock));
        return rock;
    }
    // Clicks the item's button and answers the menu's entries by their system names.
    std::vector<std::string> Open(ICollectableItem& item) {
        // The grid is refreshed first, so an item added just before has its button. The frame
        // after the click lets the menu settle before its entries are read.
        grid->Refresh();
        for (const auto& button : grid->Buttons())
            if (button && button->Item() == &item) button->GetButton()->OnClick().Invoke();
        Frame();
        std::vector<std::string> names;
        for (const auto& element : menu->Elements())
            if (element) names.push_back(element->Data().SystemName);
        return names;
    }
    // Works on the menu as it stands and does not open it again, which lets a test change the
    // backpack between `Open` and `Press`. It returns right after the click, since the click may
    // change the list being walked. An unknown name fails the test.
    void Press(const std::string& name) {
        for (const auto& element : menu->Elements())
            if (element && element->Data().SystemName == name) {
                element->OnClick();
                Frame();
                return;
            }
        ADD_FAILURE() << "no entry " << name;
    }

    CollectedItemsInventory* grid = nullptr;
    Korvath::UI::Dropdown::DropdownMenu* menu = nullptr;
    Engine::GameObject* viewObject = nullptr;
    BackpackView* view = nullptr;
    std::vector<ICollectableItem*> selected;
    Engine::ConnectionList connections;
};

TEST_F(BackpackMenuTest, TheEntriesOfferedDependOnTheItemAndTheHand) {
    auto& fossil = Stored(*backpack, "Ammonite");
    auto& rock = StoredRock();
    auto& other = Fossil("Trilobite");
    EXPECT_EQ(Open(fossil), (std::vector<std::string>{"sell", "drop", "view"}));
    EXPECT_EQ(Open(rock), (std::vector<std::string>{"drop", "view"})) << "a rock is never sold";
    // With another fossil in hand the view entry goes away, while selling and dropping stay
    // possible.
    ASSERT_TRUE(hand->SetCurrent(&other));
    EXPECT_EQ(Open(fossil), (std::vector<std::string>{"sell", "drop"})) << "no view while the hand is full";
    hand->DiscardCurrent();
    fossil.SetActive(true);
    // Now the hand holds the very item the menu is opened for, and that takes away the other two
    // entries as well.
    ASSERT_TRUE(hand->SetCurrent(&fossil));
    EXPECT_TRUE(Open(fossil).empty()) << "the item being examined can be neither sold nor dropped";
}

TEST_F(BackpackMenuTest, SellingPaysThePriceAndRemovesExactlyThatFind) {
    auto& a = Stored(*backpack, "Ammonite");
    auto& b = Stored(*backpack, "Trilobite");
    // Selling destroys the fossil, so the price is read beforehand and its end is seen through a
    // `Ref`, which turns false once the object is gone. `b` must not be used after the sale.
    Engine::Ref<Engine::Component> sold(&b);
    float price = b.Stats()->SoldCost();
    ASSERT_GT(price, 0);
    Open(b);
    const auto& sellEntry = *std::find_if(menu->Elements().begin(), menu->Elements().end(),
                                          [](const auto& e) { return e && e->Data().SystemName == "sell"; });
    // The "sell_for" text has one gap to fill, so the entry has to carry one argument.
    ASSERT_EQ(sellEntry->Data().ViewTextArguments.size(), 1u);
    Press("sell");
    EXPECT_FALSE(sold);
    EXPECT_EQ(Held(*backpack), std::vector<ICollectableItem*>{&a});
    EXPECT_EQ(Shown(*grid), std::vector<ICollectableItem*>{&a});
    // The coins start at 0, so the balance equals the price, both in memory and in the save file.
    EXPECT_FLOAT_EQ(coins->Value(), price);
    EXPECT_FLOAT_EQ(SavedCoins(), price);
    EXPECT_EQ(SavedItems("COLLECTED_ITEMS_BACKPACK"), 1u);
}

TEST_F(BackpackMenuTest, AMenuLeftOpenOverAnItemThatMovedSellsNothing) {
    auto& find = Stored(*backpack, "Ammonite");
    Open(find);
    // The menu still points at the find, but the backpack no longer holds it when "sell" is
    // pressed.
    backpack->MoveAllToAnother(*storehouse, true);
    Press("sell");
    EXPECT_TRUE(Engine::Ref<Engine::Component>(&find)) << "the storehouse's item survives";
    EXPECT_EQ(coins->Value(), 0) << "nothing is paid";
    EXPECT_EQ(SavedItems("COLLECTED_ITEMS_STOREHOUSE"), 1u);
    EXPECT_EQ(SavedCoins(), 0);
}

TEST_F(BackpackMenuTest, DropRemovesOnceAfterTheScreenWasSwitchedOffAndOnAgain) {
    Stored(*backpack, "Ammonite");
    auto& b = Stored(*backpack, "Trilobite");
    // If enabling added a listener that disabling did not remove, one press would act several
    // times. Two fossils are stored, so a single drop has to leave exactly one.
    for (int i = 0; i < 3; ++i) {
        viewObject->SetActive(false);
        viewObject->SetActive(true);
    }
    Engine::Ref<Engine::Component> dropped(&b);
    Open(b);
    Press("drop");
    EXPECT_FALSE(dropped);
    EXPECT_EQ(backpack->Items().size(), 1u) << "one listener per entry: one item gone";
    EXPECT_EQ(coins->Value(), 0);
    EXPECT_EQ(SavedItems("COLLECTED_ITEMS_BACKPACK"), 1u);
}

TEST_F(BackpackMenuTest, ViewHandsTheItemToTheContainersSelection) {
    auto& a = Stored(*backpack, "Ammonite");
    Open(a);
    Press("view");
    // The item is reported once, and the view entry itself takes nothing out of the backpack.
    EXPECT_EQ(selected, std::vector<ICollectableItem*>{&a});
    EXPECT_EQ(backpack->Items().size(), 1u) << "examining leaves the item stored";
}

// A second message component without a shower stays silent: it never falls back to the scene's pop-up.
TEST_F(BackpackMenuTest, FillingTheLastSlotAndARefusalEachPostTheirMessage) {
    auto& object = Engine::GameObject::CreateInactive("Messages");
    auto& shower = object.AddComponent<MessageSystem::MessageShower>();
    auto& messages = object.AddComponent<View::Inventory::CollectedItemsMessage>();
    auto& silent = object.AddComponent<View::Inventory::CollectedItemsMessage>();
    // Fills in the title alone: "backpack_full" becomes the table key "backpack_full.title".
    auto message = [](const char* key) {
        return Engine::Json{
            {"titleKey",
             {{"TableReference", "messages"}, {"TableEntryReference", std::string(key) + ".title"}}}};
    };
    QuovarTest::SetEditorFields(messages,
                                {{"_container", {{"ref", "b"}}},
                                 {"_messageFull", message("backpack_full")},
                                 {"_messageFailed", message("backpack_no_room")},
                                 {"_shower", {{"ref", "s"}}}},
                                {{"b", backpack}, {"s", &shower}});
    // Listens to the same backpack with no shower linked. If it posted too, the fifth fossil would
    // queue two messages and not one.
    QuovarTest::SetEditorFields(silent,
                                {{"_container", {{"ref", "b"}}}, {"_messageFull", message("backpack_full")}},
                                {{"b", backpack}});
    object.SetActive(true);
    // Four of the five slots are filled without a message. The fifth fossil fills the last slot
    // and posts "Backpack full", and the sixth is refused and posts "No room".
    for (int i = 0; i < 4; ++i) Stored(*backpack, "Ammonite");
    EXPECT_EQ(shower.QueueCount(), 0);
    Stored(*backpack, "Ammonite");
    ASSERT_EQ(shower.QueueCount(), 1);
    EXPECT_EQ(shower.CurrenctMessage()->Title(), "Backpack full");
    EXPECT_FALSE(backpack->Add(Fossil("Trilobite")));
    ASSERT_EQ(shower.QueueCount(), 2) << "the refusal's message waits behind the first";
    // Ending the first message's animation brings up the one waiting behind it.
    shower.OnAnimationEnd();
    EXPECT_EQ(shower.CurrenctMessage()->Title(), "No room");
}
}  // namespace
