/*
 * Feeds rocks through the dig rig and checks the counts that the level's statistics keep from what
 * the rig's listener reports. Each test holds a rock, cleans it and reads the counters, either
 * directly or after a frame. The counters run on through a test, so later expectations build on
 * earlier ones.
 */
#include <gtest/gtest.h>

#include "engine/Core/PlayerLoop.h"
#include "game/Core/LocationStatistics/LocationStatistics.h"
#include "tests/game/Core/Common/DigRig.h"

namespace {
using Core::LocationStatistics::LocationStatistics;

// The dig rig with the level's statistics listening to its rock-in-hand listener.
class LocationStatisticsCase : public DigTest::DigRigCase {
protected:
    void SetUp() override {
        DigRigCase::SetUp();
        // Made inactive so that the listener is in place before the component wakes.
        Engine::GameObject& go = Engine::GameObject::CreateInactive("Statistics");
        stats = &go.AddComponent<LocationStatistics>();
        stats->SetListener(listener);
        go.SetActive(true);
    }
    void Frame() { Engine::PlayerLoop::RunFrames(1); }

    LocationStatistics* stats = nullptr;
};

TEST_F(LocationStatisticsCase, AScriptedDigCountsEachCleanedFossilAsARockToo) {
    Clean(*Hold(FossilRock(1, 3)));
    EXPECT_EQ(stats->FossilsCleaned(), 1);
    EXPECT_EQ(stats->RocksCleaned(), 1) << "a cleaned fossil is also a cleaned rock";
    listener->TakeToInventory();
    Frame();

    Clean(*Hold(EmptyRock(4)));
    Frame();
    EXPECT_EQ(stats->FossilsCleaned(), 1) << "an empty rock has no fossil to count";
    EXPECT_EQ(stats->RocksCleaned(), 2);

    Clean(*Hold(FossilRock(1, 5)));
    listener->TakeToInventory();
    Frame();
    EXPECT_EQ(stats->FossilsCleaned(), 2);
    EXPECT_EQ(stats->RocksCleaned(), 3);
}

TEST_F(LocationStatisticsCase, EditorCallsCountAndADisabledCounterHearsNothing) {
    // The two calls are independent: the fossil call adds no rock by itself, so each counter
    // stands at 1 afterwards.
    stats->IncreaseFossilCleaned();
    stats->IncreaseRocksCrushed();
    EXPECT_EQ(stats->FossilsCleaned(), 1);
    EXPECT_EQ(stats->RocksCleaned(), 1);
    stats->SetEnabled(false);
    Clean(*Hold(EmptyRock(4)));
    EXPECT_EQ(stats->RocksCleaned(), 1);
    // Enabling must connect once. A second connection left from before would count this rock twice
    // and give 3.
    stats->SetEnabled(true);
    Clean(*Hold(EmptyRock(6)));
    EXPECT_EQ(stats->RocksCleaned(), 2) << "one connection after a disable and enable";
}
}  // namespace
