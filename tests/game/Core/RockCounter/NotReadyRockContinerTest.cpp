/*
 * Hands five rocks to the counter and records the list size reported by each of its two events,
 * then converts, destroys and replaces rocks to see which changes it follows. The recorded sizes
 * show both how often an event came and how many rocks were left at that moment.
 */
#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "game/Core/RockCounter/NotReadyRockContiner.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using Core::CompleteRock::NotReadyRock;
using CounterTest = QuovarTest::SceneTest;

TEST_F(CounterTest, TheCounterReportsAllRocksOnceAndTheRestAfterEachConversion) {
    std::vector<NotReadyRock*> rocks;
    for (int i = 0; i < 5; ++i)
        rocks.push_back(
            &Engine::GameObject::Create("preview" + std::to_string(i)).AddComponent<NotReadyRock>());
    auto& counter =
        Engine::GameObject::Create("Counter").AddComponent<View::RockCounter::NotReadyRockContiner>();
    std::vector<size_t> initialized, changed;
    auto a = counter.Initialized().AddListener([&](const auto& r) { initialized.push_back(r.size()); });
    auto b = counter.RockCountChanged().AddListener([&](const auto& r) { changed.push_back(r.size()); });

    counter.Init(rocks);
    rocks[1]->TriggerConverted();
    rocks[1]->TriggerConverted();
    rocks[3]->TriggerConverted();
    EXPECT_EQ(initialized, std::vector<size_t>{5});
    EXPECT_EQ(changed, (std::vector<size_t>{4, 3})) << "a rock converts once";
    auto left = counter.Rocks();
    EXPECT_EQ(left, (std::vector<NotReadyRock*>{rocks[0], rocks[2], rocks[4]})) << "in the order given";

    // A rock gone with the scene without being converted is no longer counted.
    Engine::Destroy(rocks[0]->GetGameObject());
    // The frame lets the pending destruction take effect; of the three rocks left, two remain.
    Engine::PlayerLoop::RunFrames(1, 1.0 / 60);
    EXPECT_EQ(counter.Rocks().size(), 2u);

    // Given its rocks again, it follows only the new ones.
    counter.Init({rocks[2]});
    // This rock was still unconverted and belonged to the first list, so a connection kept from
    // that list would add an entry to changed.
    rocks[4]->TriggerConverted();
    EXPECT_EQ(changed, (std::vector<size_t>{4, 3}));
    rocks[2]->TriggerConverted();
    EXPECT_EQ(changed, (std::vector<size_t>{4, 3, 0}));
}
}  // namespace
