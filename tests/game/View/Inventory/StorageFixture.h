/*
 * Sets up the storage screens' surroundings on the game's own data and gives tests short helpers
 * for filling containers, showing them and reading the save file. `SetUp` points the engine at the
 * content and at an empty data folder before it loads the containers, the coins and the hand, so a
 * test starts with nothing stored. `Fossil` makes a loose find, `Stored` also puts it away, and
 * `Grid` shows a container on the canvas. `Shown` and `Held` give the items as pointers, so the
 * grid and its container can be compared item by item.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Audio/AudioBackend.h"
#include "engine/Core/Paths.h"
#include "engine/Data/Json.h"
#include "engine/Data/Resources.h"
#include "engine/Platform/LocalizationSettings.h"
#include "engine/Render/ArtCache.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/Inventory/CollectedItemsContainer.h"
#include "game/Core/StoneGeneration/RockItems.h"
#include "game/Setup/GameSetup.h"
#include "game/View/Inventory/CollectedItemsInventory.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "tests/engine/UI/UiFixture.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace StorageTest {
using Core::Inventory::CollectableItemInventoryData;
using Core::Inventory::CollectedItemsContainer;
using Korvath::Vastrel::Inventory::CollectedItemsInventory;

// The shipped backpack (5 slots), storehouse (30), coins and hand, cleaned fossils of the shipped kinds,
// grids on a canvas, and a save file in a temporary data folder.
class StorageFixture : public EngineTest::UiTest {
protected:
    // The order matters: types are registered and the content folder is set before anything is
    // loaded, and the save memory is cleared before the containers and coins are initialised, so
    // they cannot pick up values from an earlier test.
    void SetUp() override {
        UiTest::SetUp();
        Game::RegisterAllTypes();
        // Without the variable the content folder stays as the engine has it.
        if (const char* source = std::getenv("VASTREL_SOURCE_DIR"))
            Engine::Paths::SetContentFolder(std::filesystem::path(source) / "data");
        Engine::LocalizationSettings::Reset();
        Engine::LocalizationSettings::SetSelectedLocale("en");
        // With no backend, sounds triggered by clicks have nowhere to play.
        Engine::Audio::SetBackend(nullptr);
        // The process id keeps test programs that run side by side out of each other's saves.
        // Whatever an earlier process with the same id left there is removed next.
        dataFolder =
            std::filesystem::temp_directory_path() / ("vastrel-storage-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataFolder);
        ASSERT_TRUE(Engine::Paths::SetDataFolder(dataFolder));
        MemorySaveSystem::Memory::ResetForTests();
        Core::Inventory::ContainersInit::InitContainers();
        backpack = Engine::Resources::Load<CollectedItemsContainer>("Inventory/Backpack");
        storehouse = Engine::Resources::Load<CollectedItemsContainer>("Inventory/Storehouse");
        coins = Engine::Resources::Load<Core::Economics::Currency>("Economics/Coins");
        hand = Engine::Resources::Load<Core::CompleteRock::CollectableItemHolder>("Hand/ItemHolder");
        ASSERT_TRUE(backpack && storehouse && coins && hand);
        coins->Init();
    }
    // The scene goes first, while the assets its components point to are still loaded. After
    // `UnloadAll` the four asset pointers below must not be used.
    void TearDown() override {
        UiTest::TearDown();
        Engine::Resources::UnloadAll();
        MemorySaveSystem::Memory::ResetForTests();
        Engine::LocalizationSettings::Reset();
        std::error_code ec;
        // The overload with an error code reports a failed removal there and does not throw, so
        // cleaning up cannot fail the test.
        std::filesystem::remove_all(dataFolder, ec);
    }

    // `kind` is both the asset's name under FossilStats and the name of the new object. The fossil
    // belongs to the scene and is in no container yet.
    Core::CompleteRock::CleanedFossil& Fossil(const std::string& kind) {
        auto* stats = Engine::Resources::Load<Core::Fossil::FossilStats>("FossilStats/" + kind);
        EXPECT_NE(stats, nullptr) << kind;
        auto& object = Engine::GameObject::Create(kind);
        auto* fossil = object.AddComponent<Core::CompleteRock::CleanedFossil>().Init(*stats);
        EXPECT_NE(fossil, nullptr) << kind;
        return *fossil;
    }
    // A fossil put away, a little later than the one before.
    Core::CompleteRock::CleanedFossil& Stored(CollectedItemsContainer& container, const std::string& kind) {
        Frame(0.5);
        auto& fossil = Fossil(kind);
        EXPECT_TRUE(container.Add(fossil));
        return fossil;
    }
    // A sorted grid of the container, 1 canvas unit per 100 px cell row, built as in a scene.
    CollectedItemsInventory& Grid(CollectedItemsContainer& container, const std::string& name) {
        // The grid's object stays inactive until it knows its container, cell parent and hand. The
        // frame after activation lets it build its buttons before the caller reads them.
        auto& cells = Rect(name + " cells", {0, 0}, {1080, 900});
        auto& object = Engine::GameObject::CreateInactive(name, &canvasObject->GetTransform());
        auto& grid = object.AddComponent<CollectedItemsInventory>();
        QuovarTest::SetEditorFields(
            grid,
            {{"_collectedItems", {{"ref", "c"}}},
             {"grid", {{"ref", "g"}}},
             {"sortEnabled", true},
             {"_holder", {{"ref", "h"}}}},
            {{"c", &container}, {"g", &cells.GetGameObject().GetTransform()}, {"h", hand}});
        object.SetActive(true);
        Frame();
        return grid;
    }
    // Writes the save file and reads it back as JSON: key to record.
    Engine::Json SavedFile() {
        // Writing comes first, so the file reflects the present state and not the last save the
        // game happened to make.
        EXPECT_TRUE(MemorySaveSystem::Memory::WriteToFile());
        std::ifstream in(MemorySaveSystem::Memory::Path());
        Engine::Json file = Engine::Json::parse(in, nullptr, false);
        Engine::Json records = Engine::Json::object();
        // A record is JSON inside JSON: `Value` is a string that has to be parsed a second time.
        // An entry with Key "SOFT_CURRENCY" and Value {"Score": 80} ends up as
        // records["SOFT_CURRENCY"]["Score"] = 80.
        for (const Engine::Json& entry : file["_values"])
            records[entry["Key"].get<std::string>()] = Engine::Json::parse(entry["Value"].get<std::string>());
        return records;
    }
    // This and `SavedCoins` go through `SavedFile`, so each call writes and reads the file anew.
    size_t SavedItems(const std::string& key) { return SavedFile()[key]["Items"].size(); }
    float SavedCoins() { return SavedFile()["SOFT_CURRENCY"]["Score"].get<float>(); }

    // The items the grid's buttons show, in order.
    static std::vector<Core::CompleteRock::ICollectableItem*> Shown(const CollectedItemsInventory& grid) {
        std::vector<Core::CompleteRock::ICollectableItem*> items;
        // Buttons that are gone or unset are passed over, so the list can be shorter than the
        // grid's.
        for (const auto& button : grid.Buttons())
            if (button) items.push_back(button->Item());
        return items;
    }
    static std::vector<Core::CompleteRock::ICollectableItem*> Held(const CollectedItemsContainer& container) {
        // Follows the container's own order, which need not be that of a sorted grid.
        std::vector<Core::CompleteRock::ICollectableItem*> items;
        for (CollectableItemInventoryData* entry : container.Items()) items.push_back(entry->Item());
        return items;
    }

    std::filesystem::path dataFolder;
    // Borrowed from `Resources`, which owns them. Loading the same path elsewhere in a test is
    // meant to reach these shared objects, so changes to them last until `TearDown`.
    CollectedItemsContainer* backpack = nullptr;
    CollectedItemsContainer* storehouse = nullptr;
    Core::Economics::Currency* coins = nullptr;
    Core::CompleteRock::CollectableItemHolder* hand = nullptr;
};
}  // namespace StorageTest
