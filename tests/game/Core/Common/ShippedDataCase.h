#pragma once

#include "engine/Data/Resources.h"
#include "engine/Render/ArtCache.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Core/Inventory/CollectedItemsContainer.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"
#include "game/Setup/GameSetup.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"

namespace DigTest {

// The game's own data, as it ships, over an in-memory save: nothing of an earlier case stays loaded.
class ShippedDataCase : public MemoryTest::MemoryCase {
protected:
    void SetUp() override {
        MemoryCase::SetUp();
        Engine::Resources::UnloadAll();
        Engine::SceneManager::Reset();
        Engine::ArtCache::Clear();
        Core::FossilAndStone::RuntimeFracture::ClearCache();
        Game::RegisterAllTypes();
        Core::Inventory::ContainersInit::InitContainers();
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        MemoryCase::TearDown();
        Engine::ArtCache::Clear();
    }
};
}  // namespace DigTest
