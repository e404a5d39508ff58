#include <gtest/gtest.h>

#include "engine/Core/Scene.h"
#include "engine/Data/Resources.h"
#include "engine/Render/ArtCache.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Core/Common/HolderListener.h"
#include "game/Core/FossilInstruments/FossilInstrumentInteract.h"
#include "game/Core/StateMachineSystem/StateMashine.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"
#include "game/Setup/GameSetup.h"
#include "game/View/RockInput/SelectedCollectableItemInput.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"

namespace {
using namespace Core::CompleteRock;

// A site's scene as it ships in data/: a rock laid on the ground is picked through the scene's holder
// listener and the wiring of the dig rig does the rest.
class DigSceneFlight : public MemoryTest::MemoryCase {
protected:
    void SetUp() override {
        MemoryCase::SetUp();
        Engine::Resources::UnloadAll();
        Engine::SceneManager::Reset();
        Engine::ArtCache::Clear();
        Core::FossilAndStone::RuntimeFracture::ClearCache();
        Game::RegisterAllTypes();
        Core::Inventory::ContainersInit::InitContainers();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Quarry 1"));
        Engine::PlayerLoop::RunFrames(2);
        listener = Engine::World::FindObjectOfType<Core::Common::GameHolderListener>();
        holder = Engine::Resources::Load<CollectableItemHolder>("Hand/ItemHolder");
        states = Engine::World::FindObjectOfType<Korvath::StateMachineSystem::StateMashine>();
        input = Engine::World::FindObjectOfType<View::Rock::SelectedCollectableItemInput>(true);
        ASSERT_NE(listener, nullptr);
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(states, nullptr);
        ASSERT_NE(input, nullptr);
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        MemoryCase::TearDown();
        Engine::ArtCache::Clear();
    }
    IRock* LyingRock() {
        auto* interact = Engine::Resources::Load<Core::FossilInstruments::FossilInstrumentInteract>(
            "Instruments/Interact");
        Core::Stone::StoneStats* stone = Core::Stone::StoneStats::LoadFromResources("Clay");
        if (interact == nullptr || stone == nullptr) return nullptr;
        IRock* rock = RockCreator::CreateRock(Core::Fossil::FossilData::LoadFromResources("Ammonite"), *stone,
                                              1, interact, {}, 3);
        if (rock != nullptr) rock->GetGameObject().GetTransform().SetPosition({3, -2, 0});
        return rock;
    }

    Core::Common::GameHolderListener* listener = nullptr;
    CollectableItemHolder* holder = nullptr;
    Korvath::StateMachineSystem::StateMashine* states = nullptr;
    View::Rock::SelectedCollectableItemInput* input = nullptr;
};

TEST_F(DigSceneFlight, APickedRockLandsInTheHandAndTheDigTurnsToTheStoneState) {
    IRock* rock = LyingRock();
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(states->CurrentStateName(), "SearchItem");
    ASSERT_TRUE(listener->PickUpItem(rock));
    Engine::PlayerLoop::RunFrames(10);
    EXPECT_EQ(holder->State(), HandState::Reserved) << "in flight for 0.5 s";
    EXPECT_EQ(states->CurrentStateName(), "SearchItem");
    Engine::PlayerLoop::RunFrames(30);
    EXPECT_EQ(holder->Current(), rock);
    EXPECT_EQ(states->CurrentStateName(), "StoneSelected");
    EXPECT_TRUE(input->IsActiveAndEnabled()) << "the dig input is on for the rock in hand";
    Engine::Transform* hand = listener->Point();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(rock->GetGameObject().GetTransform().GetParent(), hand);
    EXPECT_NEAR(glm::length(rock->GetGameObject().GetTransform().GetPosition() - hand->GetPosition()), 0,
                1e-3f);
    EXPECT_NEAR(rock->GetGameObject().GetTransform().GetLossyScale().x, hand->GetLossyScale().x, 1e-3f);

    holder->DiscardCurrent();
    EXPECT_EQ(states->CurrentStateName(), "SearchItem") << "an empty hand brings the search back";
}
}  // namespace
