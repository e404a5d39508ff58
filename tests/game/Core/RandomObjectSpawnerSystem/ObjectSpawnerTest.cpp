/*
 * Checks the spawners that place weighted random prefabs under spawn points or a parent. The
 * fixture writes prefab and list files to a content folder and loads the list through the resource
 * system, so parsing is covered too. The tests then trigger spawning in four ways: by a direct
 * call, at start, on a timer, and when a count of remaining rocks is reached. Results are read
 * from the scene tree, where a spawned object appears as a child of its point or parent.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Data/Resources.h"
#include "game/Core/RandomObjectSpawnerSystem/ObjectSpawner.h"
#include "game/Core/RandomObjectSpawnerSystem/TimeRandomObjectSpawner.h"
#include "game/Core/RegisterTypes.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "tests/engine/Data/DataFixture.h"

using namespace Core::RandomObjectSpawnerSystem;

namespace {
// A content folder with two pickup templates and a list of them (Coin weight 3, Gem weight 1).
class ObjectSpawnerTest : public EngineTest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Types are registered before the load because the list file names its type as text.
        Core::RegisterTypes();
        Engine::Random::InitState(11);
        Write("resources/Prefabs/Pickups/Coin.json", R"({"name": "Coin"})");
        Write("resources/Prefabs/Pickups/Gem.json", R"({"name": "Gem"})");
        WriteAsset("ObjectLists/Pickups", R"({"type": "ObjectList", "_prefabs": {"_gameObjects": [
            {"Object": "Prefabs/Pickups/Coin", "Weight": 3}, {"Object": "Prefabs/Pickups/Gem", "Weight": 1}]}})");
        list = Engine::Resources::Load<ObjectList>("ObjectLists/Pickups");
        // A fatal failure in SetUp makes the framework skip the test body, so no test goes on with
        // a null list.
        ASSERT_NE(list, nullptr);
    }
    // The points are children of the object that holds the list, which is what lets Made find them
    // again. With remove set, a point serves one object and is then gone from the list.
    SpawnPointList& Points(int count, bool remove = true) {
        Engine::GameObject& go = Engine::GameObject::Create("Points");
        std::vector<Engine::Transform*> points;
        for (int i = 0; i < count; ++i)
            points.push_back(
                &Engine::GameObject::Create("P" + std::to_string(i), &go.GetTransform()).GetTransform());
        auto& list = go.AddComponent<SpawnPointList>();
        list.SetSpawnPoints(points);
        list.SetRemovePointAfterUse(remove);
        return list;
    }
    // Objects made under the points, as "<point>:<object>".
    static std::vector<std::string> Made(const SpawnPointList& points) {
        // Looks two levels down: the first level holds the points and the second what was spawned
        // on them. A result reads like "P0:" followed by the object's name.
        std::vector<std::string> made;
        for (const auto& point : points.GetGameObject().Children())
            for (const auto& child : point->Children())
                made.push_back(point->GetName() + ":" + child->GetName());
        return made;
    }
    void Frames(int count, double step) { Engine::PlayerLoop::RunFrames(count, step); }

    ObjectList* list = nullptr;
};

TEST_F(ObjectSpawnerTest, ListGivesItsTemplatesByWeightAndInOrder) {
    EXPECT_EQ(list->Valeus(), (std::vector<std::string>{"Prefabs/Pickups/Coin", "Prefabs/Pickups/Gem"}));
    std::map<std::string, int> picks;
    // Weights 3 and 1 split 400 picks into about 300 and 100. The standard deviation is about 9,
    // so a margin of 45 leaves ample room for chance.
    for (int i = 0; i < 400; ++i) ++picks[list->RandomObject()];
    EXPECT_NEAR(picks["Prefabs/Pickups/Coin"], 300, 45);
    EXPECT_NEAR(picks["Prefabs/Pickups/Gem"], 100, 45);
}

TEST_F(ObjectSpawnerTest, ListNamesEveryEntryThatIsNotATemplate) {
    Engine::LogCapture log;
    // The first entry has no weight and is still accepted. The second names nothing that exists,
    // and the third names an asset that is a list and not a template.
    WriteAsset("ObjectLists/Bad", R"({"type": "ObjectList", "_prefabs": {"_gameObjects": [
        {"Object": "Prefabs/Pickups/Coin"}, {"Object": "Prefabs/Nowhere"}, {"Object": "ObjectLists/Pickups"}]}})");
    // Cleared so that the two errors counted below come from this load. The list itself still
    // loads despite its bad entries.
    Engine::Resources::ClearErrors();
    ASSERT_NE(Engine::Resources::Load<ObjectList>("ObjectLists/Bad"), nullptr);
    const auto& errors = Engine::Resources::Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("ObjectLists/Bad.json: _prefabs._gameObjects[1].Object"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("[2]"), std::string::npos) << errors[1];
}

TEST_F(ObjectSpawnerTest, EachPointIsUsedOnceAndASpawnStopsWhenNoneIsLeft) {
    SpawnPointList& points = Points(2);
    auto& spawner = points.GetGameObject().AddComponent<RandomObjectSpawner>();
    // The last argument turns spawning at start off, so the objects here come from the direct
    // calls alone.
    spawner.Setup(list, &points, false);
    Engine::LogCapture log;
    // Three are asked for with two points available, so the return value is the number really
    // made, not the number requested.
    EXPECT_EQ(spawner.Spawn(3), 2);
    EXPECT_TRUE(log.Contains("No spawnpoint to spawn object. Skipping"));
    std::vector<std::string> made = Made(points);
    ASSERT_EQ(made.size(), 2u);
    // The first two characters are the point's name, P0 or P1, so the comparison ignores which
    // template was drawn.
    EXPECT_NE(made[0].substr(0, 2), made[1].substr(0, 2)) << "two objects, on two points";
    // Used points stay used between calls, so a later call finds none and makes nothing.
    EXPECT_EQ(spawner.Spawn(1), 0);
}

TEST_F(ObjectSpawnerTest, PointsKeptAfterUseTakeSeveralObjects) {
    SpawnPointList& points = Points(1, false);
    auto& spawner = points.GetGameObject().AddComponent<RandomObjectSpawner>();
    spawner.Setup(list, &points, false);
    // The single point is never removed, so it takes all three objects and the list still holds it
    // afterwards.
    EXPECT_EQ(spawner.Spawn(3), 3);
    EXPECT_EQ(points.Count(), 1u);
}

TEST_F(ObjectSpawnerTest, StartSpawnsAWeightedCountBeforeTheFirstFrame) {
    std::set<size_t> counts;
    for (int run = 0; run < 30; ++run) {
        SpawnPointList& points = Points(6);
        Engine::GameObject& go = points.GetGameObject();
        auto& spawner = go.AddComponent<RandomObjectSpawner>();
        spawner.Setup(list, &points, true);
        // Each pair is a count and its weight, so 0, 1 and 2 objects have chances of 3, 4 and 2 in
        // 9. The table is filled before the first frame because that is when the start spawn reads
        // it.
        spawner.Counts().Values() = {{0, 3}, {1, 4}, {2, 2}};
        Frames(1, 0.016);
        counts.insert(Made(points).size());
        // The old points go after each run, so the thirty runs do not pile up in the scene.
        Engine::Destroy(&go);
    }
    EXPECT_EQ(counts, (std::set<size_t>{0, 1, 2})) << "every count of the table, and only those";
}

TEST_F(ObjectSpawnerTest, TimedSpawnerMakesOneObjectPerIntervalOnTheClock) {
    Engine::GameObject& parent = Engine::GameObject::Create("Parent");
    auto& spawner = parent.AddComponent<TimeRandomObjectSpawner>();
    // Equal ends make the random interval exactly 5 s, which gives the object counts fixed times.
    spawner.Setup({5, 5}, list, &parent.GetTransform());
    // 0.25 s steps: the interval ends at the 20th frame after it began.
    std::vector<size_t> countAt;
    for (int second = 1; second <= 16; ++second) {
        // Four frames of 0.25 s are one second, so entry i of the record holds the count after i +
        // 1 seconds. Entry 4 is therefore the count at 5 s and entry 15 the count at 16 s.
        Frames(4, 0.25);
        countAt.push_back(parent.Children().size());
    }
    EXPECT_EQ(countAt[3], 0u);
    EXPECT_EQ(countAt[4], 1u) << "one object at 5 s";
    EXPECT_EQ(countAt[8], 1u);
    EXPECT_EQ(countAt[9], 2u) << "the next at 10 s";
    EXPECT_EQ(countAt[15], 3u);
    for (const auto& child : parent.Children()) EXPECT_TRUE(child->GetName().ends_with("(Clone)"));

    spawner.SetEnabled(false);
    // Ten seconds would be enough for two more objects if the timer were still running.
    Frames(40, 0.25);
    EXPECT_EQ(parent.Children().size(), 3u) << "a disabled spawner makes nothing";
}

TEST_F(ObjectSpawnerTest, TimedSpawnerWithARangeReachingZeroStillWaitsBetweenObjects) {
    Engine::LogCapture log;
    Engine::GameObject& parent = Engine::GameObject::Create("Parent");
    auto& spawner = parent.AddComponent<TimeRandomObjectSpawner>();
    // A range of zero would allow an object in each of the 60 frames of this second. The limit of
    // ten demands a minimum wait in spite of the range.
    spawner.Setup({0, 0}, list, &parent.GetTransform());
    Frames(60, 1.0 / 60);
    EXPECT_LE(parent.Children().size(), 10u) << "not one object a frame";
}
}  // namespace

namespace {
TEST_F(ObjectSpawnerTest, RockCountSpawnerSpawnsOnlyWhenTheRocksLeftReachAListedCount) {
    std::set<size_t> counts;
    for (int run = 0; run < 30; ++run) {
        Engine::GameObject& level = Engine::GameObject::Create("Level");
        // The container tracks the rocks that are still unconverted, and the spawner follows it.
        // Each TriggerConverted call takes the number left one down, from 4 to 0 over this test.
        auto& container = level.AddComponent<View::RockCounter::NotReadyRockContiner>();
        std::vector<Core::CompleteRock::NotReadyRock*> rocks;
        for (int i = 0; i < 4; ++i)
            rocks.push_back(&Engine::GameObject::Create("Rock", &level.GetTransform())
                                 .AddComponent<Core::CompleteRock::NotReadyRock>());
        // Six points are more than the largest possible draw of 3, so a shortage of points cannot
        // distort the counts.
        SpawnPointList& points = Points(6);
        auto& spawner = points.GetGameObject().AddComponent<RockCountDependencyObjectSpawner>();
        spawner.Setup(list, &points, false);
        spawner.SetContainer(&container);
        // Each entry is a number of rocks left and a range for how many objects to make. A draw
        // from 1 to 3.9 is cut to a whole number, giving 1, 2 or 3. The second entry for 2 would
        // give 0, so a 0 in the results would show that it had been used.
        spawner.Counts() = {{2, {1, 3.9f}}, {2, {0, 0}}};
        // The rocks are handed over after the spawner is connected to the container, and before
        // the first one is converted.
        container.Init(rocks);
        rocks[0]->TriggerConverted();
        EXPECT_TRUE(Made(points).empty()) << "3 left is no listed count";
        rocks[1]->TriggerConverted();
        size_t atTwo = Made(points).size();
        counts.insert(atTwo);
        rocks[2]->TriggerConverted();
        rocks[3]->TriggerConverted();
        EXPECT_EQ(Made(points).size(), atTwo) << "nor are 1 and 0";
        Engine::Destroy(&points.GetGameObject());
        Engine::Destroy(&level);
        // The frame completes both destructions before the next run builds its own level.
        Frames(1, 0.016);
    }
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3})) << "the first entry of a count, its ends included";
}
}  // namespace
