/*
 * Checks how spawn positions are chosen: from a shuffled list of points filtered by their place on
 * screen, from a random box, or from an area dropped onto terrain. The fixture builds a camera of
 * known size, so that each point's viewport coordinates can be worked out by hand. The point tests
 * fill a component before it wakes and then draw from it, since a cycle of draws is validated and
 * shuffled as a whole. The remaining tests call the validators and the simpler position sources
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "game/Core/Mechanics/PointSpawnPosition.h"
#include "game/Core/Mechanics/PointValidators.h"
#include "game/Core/Mechanics/SpawnPositions.h"

using namespace Korvath::Vastrel::Mechanics;

namespace {
// An orthographic main camera over world y from -5 to 5 and x from -2.8125 to 2.8125 (540x960), so a
// point's viewport y is (y + 5) / 10.
class SpawnPositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loop is reset before and after each test, so objects and time from one test do not
        // reach the next.
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        // A fixed seed makes the shuffles and random positions repeat from run to run.
        Engine::Random::InitState(7);
        Engine::Screen::SetSize(540, 960);
        Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetMainCamera(true);
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
    }
    void TearDown() override { Engine::PlayerLoop::Reset(); }

    Engine::Transform* Point(const std::string& name, glm::vec3 position) {
        Engine::GameObject& go = Engine::GameObject::Create(name);
        go.GetTransform().SetPosition(position);
        return &go.GetTransform();
    }
    // A spawn position made inactive, filled, then woken, as a scene file does it.
    PointSpawnPosition& Spawn(std::vector<Engine::Transform*> points, bool byX = false, bool byY = true) {
        Engine::GameObject& go = Engine::GameObject::CreateInactive("Spawn");
        auto& spawn = go.AddComponent<PointSpawnPosition>();
        spawn.SetSpawnPoints(std::move(points));
        // With the default arguments the y axis alone is checked, so a point's x does not matter
        // in the tests that leave them out.
        spawn.SetValidation(byX, byY);
        go.SetActive(true);
        return spawn;
    }
    // Turns a missing point into the text "none", so a failed draw shows up in a set or an order
    // string instead of crashing the test.
    static std::string NameOf(Engine::Transform* point) {
        return point ? point->GetGameObject().GetName() : "none";
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(SpawnPositionTest, PointsOutsideTheBandAreLeftOutAndNoneRepeatsUntilAllAreUsed) {
    PointSpawnPosition& spawn =
        Spawn({Point("A", {-1, 0, 0}), Point("Low1", {0, -4.5f, 0}), Point("B", {1, 2, 0}),
               Point("Low2", {1, -4.8f, 0}), Point("C", {0, 3.9f, 0})});
    const std::set<std::string> valid = {"A", "B", "C"};
    // Low1 lies at viewport y 0.05 and Low2 at 0.02, so both are dropped, while C at 0.89 still
    // passes. Three draws therefore use up one cycle, and four cycles show that the list is
    // refilled with the same three points.
    for (int cycle = 0; cycle < 4; ++cycle) {
        SCOPED_TRACE(cycle);
        std::set<std::string> handedOut;
        // The set hides repeats, so a point given twice within a cycle would leave the set short
        // and fail the comparison.
        for (int i = 0; i < 3; ++i) handedOut.insert(NameOf(spawn.GetPoint()));
        EXPECT_EQ(handedOut, valid) << "a cycle gives each valid point once, and only those";
    }
}

TEST_F(SpawnPositionTest, ANewCycleIsValidatedAgainstTheCameraOfThatMoment) {
    PointSpawnPosition& spawn = Spawn({Point("A", {0, 0, 0}), Point("B", {0, 3, 0})});
    std::set<std::string> first = {NameOf(spawn.GetPoint()), NameOf(spawn.GetPoint())};
    EXPECT_EQ(first, (std::set<std::string>{"A", "B"}));
    // A is at (0 + 3 + 5) / 10 = 0.8 and stays valid. The first cycle is used up by now, so the
    // next draw has to build a new one, and A alone fills it.
    camera->GetTransform().SetPosition({0, -3, -10});  // B at viewport y 1.1 now
    EXPECT_EQ(NameOf(spawn.GetPoint()), "A");
    EXPECT_EQ(NameOf(spawn.GetPoint()), "A");
}

TEST_F(SpawnPositionTest, ShufflesAreUniformOverTheOrders) {
    PointSpawnPosition& spawn = Spawn({Point("A", {0, 0, 0}), Point("B", {0, 1, 0}), Point("C", {0, 2, 0})});
    std::map<std::string, int> orders;
    for (int i = 0; i < 600; ++i) {
        // Each round starts from a new shuffle and draws all three points, so the joined names
        // spell out one complete order such as "BAC".
        spawn.Reshuffle();
        std::string order;
        for (int k = 0; k < 3; ++k) order += NameOf(spawn.GetPoint());
        ++orders[order];
    }
    ASSERT_EQ(orders.size(), 6u);
    // Three points have 6 orders, so 600 shuffles give about 100 of each. The standard deviation
    // is about 9, which makes 40 a wide margin for chance yet narrow enough to expose a biased
    // shuffle.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 100, 40) << order;
}

TEST_F(SpawnPositionTest, NoPointsOrNoValidPointGiveNoneWithTheirErrors) {
    Engine::LogCapture log;
    // The missing points are reported on waking, before any draw. The empty shuffle list is a
    // separate error that comes with the request.
    PointSpawnPosition& empty = Spawn({});
    EXPECT_TRUE(log.Contains("You didn't gave any spawn points!"));
    EXPECT_EQ(empty.GetPoint(), nullptr);
    EXPECT_TRUE(log.Contains("Shuffle list was created but it is empty!"));

    // Cleared so that the count below covers just the two requests made on the off-screen point.
    log.Clear();
    PointSpawnPosition& offScreen = Spawn({Point("Low", {0, -4.9f, 0})});
    EXPECT_EQ(offScreen.GetPoint(), nullptr);
    EXPECT_EQ(offScreen.GetPoint(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2) << "the empty-list error at each request";
}

TEST_F(SpawnPositionTest, ADestroyedPointIsSkipped) {
    Engine::Transform* a = Point("A", {0, 0, 0});
    PointSpawnPosition& spawn = Spawn({a, Point("B", {0, 1, 0})});
    Engine::Destroy(&a->GetGameObject());
    // The frame lets the destruction take effect before the first draw.
    Engine::PlayerLoop::RunFrames(1);
    // Four draws span several cycles of the one point left, so the dead one must stay out of later
    // cycles too.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(NameOf(spawn.GetPoint()), "B");
}

TEST_F(SpawnPositionTest, ValidatorsTestTheirAxesInsideTheBand) {
    struct Case {
        const char* name;
        glm::vec3 point;
        bool x, y, xy;
    };
    // Viewport x is (x + 2.8125) / 5.625, so 2.7 gives 0.98 and -2.7 gives 0.02, both outside 0.1
    // to 0.9. The last case sits at y 0.105, just above the lower limit.
    const Case cases[] = {
        {"centre", {0, 0, 0}, true, true, true},
        {"bottom tenth", {0, -4.5f, 0}, true, false, false},
        {"top tenth", {0, 4.5f, 0}, true, false, false},
        {"right of the band", {2.7f, 0, 0}, false, true, false},
        {"left of the band, low", {-2.7f, -4.5f, 0}, false, false, false},
        {"just inside the band", {0, -3.95f, 0}, true, true, true},
    };
    ScreenPointValidatorX byX(camera, 0.1f, 0.9f);
    ScreenPointValidatorY byY(camera, 0.1f, 0.9f);
    ScreenPointValidatorXY byXY(camera, 0.1f, 0.9f, 0.1f, 0.9f);
    NullPointValidotor none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Transform* point = Point(c.name, c.point);
        EXPECT_EQ(byX.IsValid(*point), c.x);
        EXPECT_EQ(byY.IsValid(*point), c.y);
        EXPECT_EQ(byXY.IsValid(*point), c.xy);
        EXPECT_TRUE(none.IsValid(*point));
    }
}

TEST_F(SpawnPositionTest, SimpleAndZeroAndMonoFallback) {
    // The arguments are pairs of limits in the order x, z, y. Equal limits pin the result, which
    // is why 3, given last, comes out as y.
    SimpleSpawnPosition fixed(1.5f, 1.5f, -2, -2, 3, 3);
    EXPECT_EQ(fixed.GetSpawnPosition(), glm::vec3(1.5f, 3, -2));
    SimpleSpawnPosition box(0, 1, 10, 11, -1, 0);
    for (int i = 0; i < 50; ++i) {
        glm::vec3 p = box.GetSpawnPosition();
        EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= -1 && p.y <= 0 && p.z >= 10 && p.z <= 11);
    }
    EXPECT_EQ(ZeroSpawnPosition().GetSpawnPosition(), glm::vec3(0));

    Engine::LogCapture log;
    // No positions are set here, so asking for the spawn yields a fallback at -5 on each axis
    // together with the logged error.
    auto& mono = Engine::GameObject::Create("Mono").AddComponent<MonoSpawnPosition>();
    EXPECT_EQ(mono.GetISpawn()->GetSpawnPosition(), glm::vec3(-5));
    EXPECT_TRUE(log.Contains("You didn't give spawn positions!"));
}

TEST_F(SpawnPositionTest, AreaDropsOntoTheTerrainOrThrowsWhereItDoesNotCoverIt) {
    Engine::GameObject& ground = Engine::GameObject::Create("Ground");
    ground.GetTransform().SetPosition({0, -1, 0});
    auto& terrain = ground.AddComponent<Engine::BoxCollider>();
    terrain.SetSize({4, 1, 4});
    Engine::PlayerLoop::RunFrames(1);

    auto& area = Engine::GameObject::Create("Area").AddComponent<AreaSpawnPosition>();
    // The size is the full extent around the object, so 2, 6, 2 allows 1, 3 and 1 to either side
    // of the origin.
    area.SetSize({2, 6, 2});
    for (int i = 0; i < 20; ++i) {
        glm::vec3 p = area.GetSpawnPosition();
        EXPECT_TRUE(std::abs(p.x) <= 1 && std::abs(p.y) <= 3 && std::abs(p.z) <= 1) << "inside the box";
    }
    // With a terrain set, the height comes from the ground instead of the box. A box 1 high
    // centred at y -1 has its top at -0.5.
    area.SetTargetTerrain(&terrain);
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(area.GetSpawnPosition().y, -0.5f, 1e-4f) << "on the ground's top";
    // The area is now 20 by 20 over ground of 4 by 4, so a draw hits the ground about 4 times in
    // 100. Fifty draws are practically certain to include a miss, and the first miss throws.
    area.SetSize({20, 0, 20});
    EXPECT_THROW(
        {
            for (int i = 0; i < 50; ++i) area.GetSpawnPosition();
        },
        std::invalid_argument);
}
}  // namespace
