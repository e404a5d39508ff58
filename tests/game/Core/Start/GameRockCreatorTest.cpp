/*
 * Lets a creator lay preview rocks over spawn points and follows them to the end of the level.
 * Level builds the scene with the creator inactive; activating it lays the rocks and hands them to
 * the end checker and the container below it. The tests then reach the previews through the
 * container's list. They cover enough points, too few points, a creator that is off when it wakes,
 * and one destroyed after its work is done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Scene.h"
#include "game/Core/Icons/RockMimics.h"
#include "game/Core/RockCounter/NotReadyRockContiner.h"
#include "game/Core/Start/GameRockCreator.h"
#include "tests/game/Core/Start/LevelFixture.h"

namespace {
using namespace StartTest;
using Core::CompleteRock::NotReadyRockSelector;
using Korvath::Vastrel::Mechanics::PointSpawnPosition;
using View::Rock::RockMimics;

// A location of `amount` previews over `pointCount` spawn points, set up as a dig scene has it: the end
// checker (inactive: receivers are found inactive too) and the rock container under the creator.
class LevelSetUpCase : public GameEndCase {
protected:
    // Returns with the creator still inactive, so a test can change it before it wakes. Call it
    // once per test, since points is added to and not cleared.
    GameRockCreator& Level(int amount, int pointCount) {
        Write("RockData/Test", R"({"type": "RandomRockData", "_amount": )" + std::to_string(amount) + R"(,
            "_stoneStats": {"_gameObjects": [{"Object": {"asset": "StoneStats/TestStone"}, "Weight": 1}]},
            "_fossilVariations": [{"Key": {"asset": "StoneStats/TestStone"},
                                   "Value": {"asset": "FossilDice/QuarryMatrix"}}]})");
        auto* data = Engine::Resources::Load<Core::CompleteRock::RandomRockData>("RockData/Test");
        EXPECT_NE(data, nullptr);
        // Kept inactive until its points are set, so the spawner does not wake with an empty list.
        Engine::GameObject& pointsObject = Engine::GameObject::CreateInactive("RockPoints");
        for (int i = 0; i < pointCount; ++i) {
            auto& point = Engine::GameObject::Create("P" + std::to_string(i), &pointsObject.GetTransform());
            // Points lie 3 units apart along x, at 0, 3, 6 and so on, so a rock's position tells
            // which point it took.
            point.GetTransform().SetPosition({3.0f * static_cast<float>(i), -2, 0});
            points.push_back(&point.GetTransform());
        }
        auto& spawn = pointsObject.AddComponent<PointSpawnPosition>();
        spawn.SetSpawnPoints(points);
        spawn.SetValidation(false, false);
        pointsObject.SetActive(true);

        Engine::GameObject& object = Engine::GameObject::CreateInactive("GameRockCreator");
        auto& creator = object.AddComponent<GameRockCreator>();
        creator.Setup(data, &spawn, "Prefabs/Rocks/Preview", interact, true);
        // A child of the creator, because the rocks are handed to receivers found below it. It
        // stays inactive until a test activates it, which shows that inactive receivers are served
        // too.
        Engine::GameObject& checkerObject = Engine::GameObject::CreateInactive("End", &object.GetTransform());
        checker = &checkerObject.AddComponent<NotReadyRockGameEndChecker>();
        checker->Setup(dialoger, dialog.get(), holder);
        container = &Engine::GameObject::Create("Rocks", &object.GetTransform())
                         .AddComponent<View::RockCounter::NotReadyRockContiner>();
        return creator;
    }

    std::vector<Engine::Transform*> points;
    NotReadyRockGameEndChecker* checker = nullptr;
    View::RockCounter::NotReadyRockContiner* container = nullptr;
};

TEST_F(LevelSetUpCase, EachPreviewLiesOnItsOwnPointAsAPictureAndTheEndComesAfterTheLastRock) {
    GameRockCreator& creator = Level(3, 5);
    creator.GetGameObject().SetActive(true);
    Engine::PlayerLoop::RunFrames(1);
    std::vector<Core::CompleteRock::NotReadyRock*> rocks = container->Rocks();
    ASSERT_EQ(rocks.size(), 3u) << "every receiver below the creator has the rocks";
    EXPECT_EQ(checker->AmountOfRocks(), 3) << "also the one that was inactive";
    std::set<Engine::Transform*> used;
    for (auto* rock : rocks) {
        Engine::Transform* point = rock->GetTransform().GetParent();
        EXPECT_NE(std::find(points.begin(), points.end(), point), points.end());
        used.insert(point);
        EXPECT_NEAR(glm::distance(rock->GetTransform().GetPosition(), point->GetPosition()), 0, 1e-4)
            << "it sits at the point";
        auto* mimics = rock->GetGameObject().GetComponent<RockMimics>();
        ASSERT_NE(mimics, nullptr);
        EXPECT_TRUE(mimics->IsShown());
        EXPECT_NE(rock->GetGameObject().GetComponent<NotReadyRockSelector>(), nullptr);
    }
    EXPECT_EQ(used.size(), 3u);
    EXPECT_FALSE(log.Contains("the location asks for")) << "enough points: no warning";

    // Activated before the first rock is converted, so that the checker is on each time the hand
    // is emptied in the loop.
    checker->GetGameObject().SetActive(true);
    for (size_t i = 0; i < rocks.size(); ++i) {
        EXPECT_EQ(started, 0);
        auto* selector = rocks[i]->GetGameObject().GetComponent<NotReadyRockSelector>();
        auto* rock = dynamic_cast<Core::CompleteRock::RockBase*>(selector->Rock());
        ASSERT_NE(rock, nullptr);
        selector->CleanUp();
        Clean(*Hold(rock));
        // Cleaning leaves either a fossil in the hand or nothing. Only a find has to be taken, and
        // either way the hand ends up empty.
        if (holder->Current() != nullptr) listener->TakeToInventory();
        Engine::PlayerLoop::RunFrames(1);
    }
    EXPECT_EQ(started, 1) << "the last rock's find went to the backpack";
    holder->DiscardCurrent();
    EXPECT_EQ(started, 1);
}

TEST_F(LevelSetUpCase, MoreRocksThanSpawnPointsAreAllLaidWithAWarning) {
    GameRockCreator& creator = Level(5, 3);
    creator.GetGameObject().SetActive(true);
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_TRUE(log.Contains("the location asks for 5 rocks but has 3 spawn points"));
    std::vector<Core::CompleteRock::NotReadyRock*> rocks = container->Rocks();
    ASSERT_EQ(rocks.size(), 5u);
    std::set<Engine::Transform*> used;
    for (auto* rock : rocks) used.insert(rock->GetTransform().GetParent());
    // Five rocks over three points must repeat some parents. Comparing sets ignores the repeats
    // and asks only that each of the three points holds at least one rock.
    EXPECT_EQ(used, std::set<Engine::Transform*>(points.begin(), points.end()))
        << "every point first, then points again";
}

TEST_F(LevelSetUpCase, ACreatorDisabledWhenItWakesMakesNoRocks) {
    GameRockCreator& creator = Level(3, 3);
    // Switched off before the object is activated, so the creator is disabled when it wakes;
    // enabling it later must not make up for the rocks it did not lay.
    creator.SetEnabled(false);
    creator.GetGameObject().SetActive(true);
    Engine::PlayerLoop::RunFrames(1);
    creator.SetEnabled(true);
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_TRUE(container->Rocks().empty());
    // The argument includes inactive objects, so a preview that was laid but hidden would be found
    // too.
    EXPECT_EQ(Engine::FindObjectOfType<Core::CompleteRock::NotReadyRock>(true), nullptr);
}

TEST_F(LevelSetUpCase, APreviewStillConvertsAfterItsCreatorIsGone) {
    GameRockCreator& creator = Level(2, 2);
    creator.GetGameObject().SetActive(true);
    Engine::PlayerLoop::RunFrames(1);
    std::vector<Core::CompleteRock::NotReadyRock*> rocks = container->Rocks();
    ASSERT_EQ(rocks.size(), 2u);
    auto* selector = rocks[0]->GetGameObject().GetComponent<NotReadyRockSelector>();
    Engine::Destroy(&creator.GetGameObject());
    // The container goes with the creator in this frame, but the list above is a copy, and the
    // previews hang under the spawn points, so both can still be used.
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_NE(selector->Rock(), nullptr) << "the previews keep their converter";
}
}  // namespace
