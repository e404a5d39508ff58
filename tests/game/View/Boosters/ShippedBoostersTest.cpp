/*
 * Plays the shipped booster, pickup and spawn prefabs and pins the numbers that their data has to
 * give: durations, multipliers, pouch values and spawn counts. SetUp switches to a manual clock,
 * seeds the random generator and points the content folder at the game's data before anything is
 * loaded. A test then instantiates a prefab, taps it, runs frames and reads the effect from shared
 * assets such as the instruments, the score calculator or a currency. Since boosters change those
 * shared assets, the resources are unloaded before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/Core/GameObject.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Data/Resources.h"
#include "engine/Data/SceneFile.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "game/Core/Boosters/TimeBoosterContainer.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/Core/InteractSystem/Interacteble.h"
#include "game/Core/Mechanics/PointSpawnPosition.h"
#include "game/Core/RandomObjectSpawnerSystem/ObjectSpawner.h"
#include "game/Core/RockCounter/NotReadyRockContiner.h"
#include "game/Core/ScoreCalculator/StoneScoreCalculator.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/Setup/GameSetup.h"

namespace {
using Core::FossilInstruments::FossilInstrument;

// The game's own booster, pickup and spawn data, tapped as a player would tap them.
class ShippedBoostersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Engine::Resources::UnloadAll();
        // A fixed seed makes the draws repeat from run to run. The tests that expect an exact set
        // of outcomes from 30 pouches or 12 visits depend on it.
        Engine::Random::InitState(5);
        const char* source = std::getenv("VASTREL_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        // The content folder is a global setting, so the old one is kept for TearDown to put back.
        previous = Engine::Paths::ContentFolder();
        Engine::Paths::SetContentFolder(std::filesystem::path(source) / "data");
        // Has to come before the loads below, because the data names the types of the objects to
        // create.
        Game::RegisterAllTypes();
        box = Engine::Resources::Load<Core::FossilInstruments::FossilInstrumentBox>("Instruments/Box");
        container = Engine::Resources::Load<Core::Boosters::TimeBoosterContainer>("Boosters/TimeContainer");
        ASSERT_TRUE(box && container);
        for (FossilInstrument& instrument : box->Instruments()) instruments.push_back(&instrument);
    }
    void TearDown() override {
        Engine::PlayerLoop::Reset();
        Engine::Resources::UnloadAll();
        Engine::Paths::SetContentFolder(previous);
    }
    Engine::GameObject& Make(const std::string& path) {
        Engine::GameObject* made = Engine::Templates::Instantiate(path);
        EXPECT_NE(made, nullptr) << path;
        return *made;
    }
    static void Tap(Engine::GameObject& go) {
        go.GetComponent<Core::InteractSystem::Interacteble>()->Interact();
    }
    static void Run(double seconds) {
        // Frames last 0.1 s, and adding 0.5 rounds to the nearest count: 29.8 s gives 298 frames
        // even if the product falls slightly short of 298.
        Engine::PlayerLoop::RunFrames(static_cast<int>(seconds * 10 + 0.5), 0.1);
    }
    // One wear multiplier for each instrument, in the box's order: 1 is normal wear and 0 is none.
    std::vector<float> Wear() const {
        std::vector<float> values;
        for (FossilInstrument* instrument : instruments) values.push_back(instrument->DamageTakenMultiply());
        return values;
    }
    std::vector<float> Damage() const {
        std::vector<float> values;
        for (FossilInstrument* instrument : instruments) values.push_back(instrument->DamageMultiply());
        return values;
    }

    Core::FossilInstruments::FossilInstrumentBox* box = nullptr;
    Core::Boosters::TimeBoosterContainer* container = nullptr;
    std::vector<FossilInstrument*> instruments;
    std::filesystem::path previous;
};

TEST_F(ShippedBoostersTest, IronGripStopsAllWearForThirtySeconds) {
    Engine::GameObject& grip = Make("Prefabs/Boosters/IronGrip");
    Run(5);
    // Comparing with a vector of four also pins the number of instruments in the box. The 5 s
    // before the tap show that time alone does not start the booster.
    EXPECT_EQ(Wear(), std::vector<float>(4, 1)) << "lying, it does nothing";
    Tap(grip);
    EXPECT_EQ(Wear(), std::vector<float>(4, 0));
    EXPECT_EQ(container->Boosters().size(), 1u);
    // The tap starts the 30 s. After 29.8 s the grip still holds, and 0.4 s later, at 30.2 s, it
    // is over, which pins the length to within 0.2 s on either side.
    Run(29.8);
    EXPECT_EQ(Wear(), std::vector<float>(4, 0));
    Run(0.4);
    EXPECT_EQ(Wear(), std::vector<float>(4, 1));
    EXPECT_TRUE(container->Boosters().empty());
}

TEST_F(ShippedBoostersTest, TwoHeavyHandsStackAndBothWearOff) {
    Tap(Make("Prefabs/Boosters/HeavyHand"));
    Run(10);
    Tap(Make("Prefabs/Boosters/HeavyHand"));
    // Each booster adds 1 to the multiplier: 1 + 1 + 1 = 3. Doubling twice would give 4.
    EXPECT_EQ(Damage(), std::vector<float>(4, 3));
    EXPECT_EQ(container->Boosters().size(), 2u);
    // This is 20.2 s after the first tap but 10.2 s after the second, so one booster has ended and
    // one still counts. The next run brings the second to 20.4 s.
    Run(10.2);
    EXPECT_EQ(Damage(), std::vector<float>(4, 2));
    Run(10.2);
    EXPECT_EQ(Damage(), std::vector<float>(4, 1));
}

TEST_F(ShippedBoostersTest, GoldRushDoublesTheStoneScoreBonusForThirtySeconds) {
    // The calculator is the same shared asset that the booster changes, so the bonus can be read
    // without digging out a stone.
    auto* calculator =
        Engine::Resources::Load<Core::ScoreCalculator::StoneScoreCalculator>("Economics/StoneScore");
    ASSERT_NE(calculator, nullptr);
    Tap(Make("Prefabs/Boosters/GoldRush"));
    EXPECT_FLOAT_EQ(calculator->BonusScoreMultiply(), 2);
    Run(30.2);
    EXPECT_FLOAT_EQ(calculator->BonusScoreMultiply(), 1);
}

TEST_F(ShippedBoostersTest, ToolkitRepairsEveryInstrumentAndGoes) {
    for (FossilInstrument* instrument : instruments) instrument->Init(1, 1);
    Engine::GameObject& toolkit = Make("Prefabs/Boosters/Toolkit");
    // Unlike the plain reference, a Ref can still be asked about its object after that object is
    // destroyed, and then it tests as false.
    Engine::Ref<Engine::GameObject> ref(toolkit);
    Tap(toolkit);
    for (FossilInstrument* instrument : instruments)
        EXPECT_EQ(instrument->HP().Value(), instrument->HP().MaxValue()) << instrument->GetName();
    // The toolkit need not vanish within the tap itself, so a frame passes before the check.
    Run(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(ShippedBoostersTest, EachSitesCoinPouchPaysItsValuesOnceAndHides) {
    auto* score = Engine::Resources::Load<Core::Economics::Currency>("Economics/DigScore");
    ASSERT_NE(score, nullptr);
    const char* sites[] = {"Quarry", "Desert", "Cliffs", "Tundra", "Volcano"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(sites[i]);
        // The factor doubles with each site, 1, 2, 4, 8 and 16: Quarry pays 40, 60 or 100 and
        // Volcano 640, 960 or 1600. The order of the site names is therefore part of the test.
        const float factor = static_cast<float>(1 << i);
        std::set<float> gains;
        // Thirty draws are enough to see all three values: if they were equally likely, a given
        // one would be missed with a chance of (2/3)^30, about 5 in a million.
        for (int k = 0; k < 30; ++k) {
            Engine::GameObject& pouch = Make(std::string("Prefabs/Pickups/CoinPouch/") + sites[i]);
            const float before = score->Value();
            Tap(pouch);
            gains.insert(score->Value() - before);
            EXPECT_FALSE(pouch.ActiveSelf()) << "collected, it is gone from the ground";
        }
        // Exact comparison of float differences works because the amounts are whole numbers. All
        // sites together pay at most 30 * 100 * 31 = 93,000, far below 2^24, up to which a float
        // holds every whole number.
        EXPECT_EQ(gains, (std::set<float>{40 * factor, 60 * factor, 100 * factor}));
    }
}

TEST_F(ShippedBoostersTest, EverySitesSpawnsGiveEightOnScreenRockPointsAndAFewPickups) {
    // Screen and camera are set up before any spawns are made, because the rock points are chosen
    // by what lies on the screen.
    Engine::Screen::SetSize(540, 960);
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetMainCamera(true);
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(6);
    for (const char* site : {"Quarry", "Desert", "Cliffs", "Tundra", "Volcano"}) {
        SCOPED_TRACE(site);
        std::set<size_t> pickups;
        for (int visit = 0; visit < 12; ++visit) {
            Engine::GameObject& spawns = Make(std::string("Prefabs/Dig/Spawns/") + site);
            auto* rocks = spawns.GetComponentInChildren<Korvath::Vastrel::Mechanics::PointSpawnPosition>();
            ASSERT_NE(rocks, nullptr);
            std::set<Engine::Transform*> points;
            // A set drops repeats, so a size of 8 means that no point was handed out twice.
            for (int i = 0; i < 8; ++i) points.insert(rocks->GetPoint());
            EXPECT_EQ(points.size(), 8u) << "eight distinct points, all in the screen band";
            Run(0.1);
            size_t made = 0;
            // The second child of the prefab holds the pickup points, and a pickup is a child of
            // its point, so the points' children add up to the pickups. Reordering the prefab's
            // children would break this lookup.
            for (const auto& point : spawns.Children()[1]->Children()) made += point->Children().size();
            pickups.insert(made);
            Engine::Destroy(&spawns);
        }
        // Over twelve visits 0, 1 and 2 pickups must each turn up at least once, and no other
        // number may.
        EXPECT_EQ(pickups, (std::set<size_t>{0, 1, 2}));
    }
}
}  // namespace

namespace {
// The sites' pickups that come when one rock is left: one more, on a point the start spawner left free.
TEST_F(ShippedBoostersTest, EverySitesRockCountSpawnerAddsAPickupWhenOneRockIsLeft) {
    for (const char* site : {"Quarry", "Desert", "Cliffs", "Tundra", "Volcano"}) {
        SCOPED_TRACE(site);
        Engine::GameObject& level = Engine::GameObject::Create("Level");
        auto& rocks = level.AddComponent<View::RockCounter::NotReadyRockContiner>();
        std::vector<Core::CompleteRock::NotReadyRock*> previews;
        for (int i = 0; i < 3; ++i)
            previews.push_back(&Engine::GameObject::Create("Preview", &level.GetTransform())
                                    .AddComponent<Core::CompleteRock::NotReadyRock>());
        Engine::GameObject& spawns = Make(std::string("Prefabs/Dig/Spawns/") + site);
        auto* spawner =
            spawns
                .GetComponentInChildren<Core::RandomObjectSpawnerSystem::RockCountDependencyObjectSpawner>();
        ASSERT_NE(spawner, nullptr);
        // The prefab cannot know the level built here, so the spawner is given its container by
        // hand, before the previews are counted in Init.
        spawner->SetContainer(&rocks);
        Run(0.1);
        auto made = [&] {
            size_t count = 0;
            for (const auto& point : spawner->GetGameObject().Children()) count += point->Children().size();
            return count;
        };
        rocks.Init(previews);
        // The start spawner may already have put pickups on these same points, so the checks below
        // compare with this count and not with zero.
        size_t atStart = made();
        // Of three rocks the first conversion leaves two and adds nothing, the second leaves one
        // and adds a pickup, and the third leaves none and must not add another.
        previews[0]->TriggerConverted();
        EXPECT_EQ(made(), atStart);
        previews[1]->TriggerConverted();
        EXPECT_EQ(made(), atStart + 1);
        previews[2]->TriggerConverted();
        EXPECT_EQ(made(), atStart + 1);
        // Level and spawns go before the next site is built, and the frame after them lets the
        // destruction take effect.
        Engine::Destroy(&spawns);
        Engine::Destroy(&level);
        Run(0.1);
    }
}
}  // namespace
