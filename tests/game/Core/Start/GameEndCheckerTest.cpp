/*
 * Checks when the level's end dialog begins, both for previews that are counted down as they
 * convert and for rocks placed by hand. Two conditions must meet: no rock is left to deal with,
 * and the hand becomes empty. The tests move rocks through the holder and the inventory listener
 * and read started, the count of dialogs begun, between the steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/PlayerLoop.h"
#include "game/Core/Start/GameEndCheckers.h"
#include "game/Core/Start/LocationInfo.h"
#include "tests/game/Core/Start/LevelFixture.h"

namespace {
using namespace StartTest;

TEST_F(GameEndCase, TheEndDialogComesAtTheFirstEmptyHandAfterTheLastPreviewIsPickedAndOnlyOnce) {
    auto& checker = MakeChecker<NotReadyRockGameEndChecker>();
    auto rocks = Previews(3);
    checker.Init(rocks);
    rocks[0]->TriggerConverted();
    rocks[1]->TriggerConverted();
    rocks[1]->TriggerConverted();
    holder->DiscardCurrent();
    EXPECT_EQ(started, 0) << "one rock still lies";
    EXPECT_EQ(checker.AmountOfRocks(), 1) << "a rock converts once";

    rocks[2]->TriggerConverted();
    EXPECT_EQ(started, 0) << "the last find is still to be dealt with";
    // Cleaning the held rock leaves its fossil in the hand, so the hand is not empty until the
    // find is taken.
    Clean(*Hold(FossilRock(1, 3)));
    EXPECT_EQ(started, 0) << "its fossil is in hand";
    listener->TakeToInventory();
    EXPECT_EQ(started, 1) << "the find went to the backpack";
    Clean(*Hold(EmptyRock(6)));
    holder->DiscardCurrent();
    EXPECT_EQ(started, 1) << "later emptyings do not bring it back";
}

TEST_F(GameEndCase, AnExtraCountCallOrNoRocksNeverBreakTheEnd) {
    auto& early = MakeChecker<NotReadyRockGameEndChecker>();
    auto rocks = Previews(1);
    early.Init(rocks);
    // The extra call takes the count from 1 to 0 and the conversion then takes it to -1, so a
    // check for exactly zero at the discard would miss the end.
    early.ChangeCount();
    rocks[0]->TriggerConverted();
    holder->DiscardCurrent();
    EXPECT_EQ(started, 1) << "a count driven below zero still ends the level, once";

    // The first checker is still in the scene, so the discard below also shows that it does not
    // end the level a second time.
    started = 0;
    MakeChecker<NotReadyRockGameEndChecker>().Init({});
    holder->DiscardCurrent();
    EXPECT_EQ(started, 0) << "a level without rocks never ends";
}

TEST_F(GameEndCase, ADisabledCheckerWaitsAndEndsWhenEnabledAgain) {
    auto& checker = MakeChecker<NotReadyRockGameEndChecker>();
    auto rocks = Previews(1);
    checker.Init(rocks);
    rocks[0]->TriggerConverted();
    checker.SetEnabled(false);
    holder->DiscardCurrent();
    EXPECT_EQ(started, 0);
    checker.SetEnabled(true);
    // The discard made while the checker was off started nothing, so the hand is emptied once more
    // before the result is read.
    holder->DiscardCurrent();
    EXPECT_EQ(started, 1);
}

TEST_F(GameEndCase, ANewInitFollowsOnlyTheNewRocks) {
    auto& checker = MakeChecker<NotReadyRockGameEndChecker>();
    auto first = Previews(2);
    checker.Init(first);
    auto second = Previews(1);
    checker.Init(second);
    // Both old previews convert while the new one still lies; if they were counted, the end would
    // come at the next discard.
    first[0]->TriggerConverted();
    first[1]->TriggerConverted();
    holder->DiscardCurrent();
    EXPECT_EQ(started, 0) << "the rocks of the first Init no longer count";
    second[0]->TriggerConverted();
    holder->DiscardCurrent();
    EXPECT_EQ(started, 1);
}

// Counting the array's null entries never ends the level: a destroyed rock stays in the array as a
// reference, and a rock taken uncleaned is never destroyed.
TEST_F(GameEndCase, HandPlacedRocksEndTheLevelOnceAllAreDoneAndTheHandIsEmpty) {
    auto& checker = MakeChecker<RockGameEndChecker>();
    auto* empty = EmptyRock(4);
    auto* withFossil = FossilRock(1, 3);
    checker.Init({empty, withFossil});
    Clean(*Hold(empty));
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_EQ(started, 0) << "one rock left";
    Clean(*Hold(withFossil));
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_EQ(started, 0) << "its fossil is still in hand";
    listener->TakeToInventory();
    EXPECT_EQ(started, 1);
    holder->DiscardCurrent();
    EXPECT_EQ(started, 1) << "once";
}

TEST_F(GameEndCase, AHandPlacedRockTakenToTheBackpackUncleanedIsDone) {
    auto& checker = MakeChecker<RockGameEndChecker>();
    auto* rock = FossilRock(1, 3);
    checker.Init({rock});
    // Held but not cleaned, so the rock leaves the hand whole; the checker has to accept that as
    // done without any cleaning or destruction.
    Hold(rock);
    EXPECT_EQ(started, 0);
    listener->TakeToInventory();
    EXPECT_EQ(started, 1);
}

TEST_F(GameEndCase, LocationInfoSortsRocksByFossil) {
    auto& info = Engine::GameObject::Create("Info").AddComponent<LocationInfo>();
    info.Init({FossilRock(1, 3), EmptyRock(4), EmptyRock(6)});
    EXPECT_EQ(info.SedimentaryRocks().size(), 1u);
    EXPECT_EQ(info.EmptyRocks().size(), 2u);
}
}  // namespace
