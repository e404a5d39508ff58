/*
 * Sets up the assets that dig tests share and makes rocks through the real factory. SetUp moves
 * saving to a folder of the case, writes or links the assets, initialises the inventory containers
 * and loads what the members point to. The tests then work on those pointers, make rocks with
 * FossilRock or EmptyRock, and use Restart to see what survives a save and a reload.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Data/Resources.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/Economics/LocationCurrency.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/Core/FossilInstruments/FossilInstrumentInteract.h"
#include "game/Core/Inventory/CollectedItemsContainer.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "tests/game/Core/StoneGeneration/RockFixture.h"

namespace DigTest {

// The dig's shared assets over the rock test content: the game's instruments, a hand, a backpack of five
// slots and a dig currency; rocks are real ones made by the rock factory.
class DigCase : public RockTest::RockCase {
protected:
    void SetUp() override {
        // Goes first because root, previousContent and the rock content come from the base
        // fixture.
        RockCase::SetUp();
        // The save file of this case alone: cases of other programs run at the same time.
        previousDataFolder = Engine::Paths::DataFolder();
        Engine::Paths::SetDataFolder(root / "save");
        // The instruments are linked, not written here, so a change to those assets reaches the
        // tests that use this fixture.
        std::filesystem::create_directory_symlink(previousContent / "resources" / "Instruments",
                                                  root / "resources" / "Instruments");
        Write("Hand/ItemHolder", R"({"type": "CollectableItemHolder"})");
        // Refers to an asset behind the link above, which therefore has to be in place before
        // anything loads this one.
        Write("Inventory/ItemCreator",
              R"({"type": "CollectableItemCreator", "_pieceInteract": {"asset": "Instruments/Interact"}})");
        Write("Inventory/Backpack",
              R"({"type": "CollectedItemsContainer", "SAVE_KEY": "COLLECTED_ITEMS_BACKPACK",
            "_creator": {"asset": "Inventory/ItemCreator"}})");
        Write("Economics/Coins", R"({"type": "SoftCurrency"})");
        Write("Economics/DigScore", R"({"type": "LocationCurrency"})");
        Core::Inventory::ContainersInit::InitContainers();
        holder = Engine::Resources::Load<Core::CompleteRock::CollectableItemHolder>("Hand/ItemHolder");
        backpack = Engine::Resources::Load<Core::Inventory::CollectedItemsContainer>("Inventory/Backpack");
        box = Engine::Resources::Load<Core::FossilInstruments::FossilInstrumentBox>("Instruments/Box");
        interact = Engine::Resources::Load<Core::FossilInstruments::FossilInstrumentInteract>(
            "Instruments/Interact");
        digScore = Engine::Resources::Load<Core::Economics::LocationCurrency>("Economics/DigScore");
        coins = Engine::Resources::Load<Core::Economics::Currency>("Economics/Coins");
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(backpack, nullptr);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(interact, nullptr);
        ASSERT_NE(digScore, nullptr);
        ASSERT_NE(coins, nullptr);
    }

    // The data folder is put back last, so anything saved during the base tear-down still lands in
    // this case's folder.
    void TearDown() override {
        RockCase::TearDown();
        Engine::Paths::SetDataFolder(previousDataFolder);
    }

    // The cast gives null if the factory returns another kind of rock, so check the result as Hold
    // in the rig does. The default seed is fixed, so each run asks for the same rock.
    Core::CompleteRock::SedimentaryRock* FossilRock(int level = 1, int seed = 3) {
        return dynamic_cast<Core::CompleteRock::SedimentaryRock*>(Core::CompleteRock::RockCreator::CreateRock(
            Core::Fossil::FossilData::LoadFromResources("Ammonite"), *stone, level, interact, "test_a",
            seed));
    }
    // Passing no fossil data is what asks the factory for an empty rock.
    Core::CompleteRock::EmptyRock* EmptyRock(int seed = 4) {
        return dynamic_cast<Core::CompleteRock::EmptyRock*>(
            Core::CompleteRock::RockCreator::CreateRock(nullptr, *stone, 1, interact, "test_b", seed));
    }
    // Kills every stone piece (as falling away would) without the instrument.
    static void KillAllPieces(Core::CompleteRock::IRock& rock) {
        // The pieces are gathered first, because killing one may change the collection being
        // walked. A piece may have no core, hence the null check, and 1e9 is meant to exceed any
        // health.
        std::vector<Core::Stone::StoneHealthPiece*> pieces;
        for (const auto& piece : rock.Stone().Compound()->StonePieces()) pieces.push_back(piece.Core());
        for (auto* piece : pieces)
            if (piece != nullptr) piece->GetDamage(1e9f);
    }
    // Plays a restart of the game: memory is written, wiped and read back, so only what reached
    // the file survives. The containers are initialised after the read, to start from the restored
    // data. The loaded assets are not reloaded, so the fixture's pointers stay as they are.
    void Restart() {
        ASSERT_TRUE(MemorySaveSystem::Memory::WriteToFile());
        MemorySaveSystem::Memory::ClearAll();
        ASSERT_TRUE(MemorySaveSystem::Memory::ReadFromFile());
        Core::Inventory::ContainersInit::InitContainers();
    }

    // The folder in use before this case, which TearDown restores for the cases that follow.
    std::filesystem::path previousDataFolder;
    Core::CompleteRock::CollectableItemHolder* holder = nullptr;
    Core::Inventory::CollectedItemsContainer* backpack = nullptr;
    Core::FossilInstruments::FossilInstrumentBox* box = nullptr;
    Core::FossilInstruments::FossilInstrumentInteract* interact = nullptr;
    // The visit's own score, an asset separate from coins, so a test can tell which of the two was
    // paid.
    Core::Economics::LocationCurrency* digScore = nullptr;
    Core::Economics::Currency* coins = nullptr;
};
}  // namespace DigTest
