/*
 * Tests the flying coins on three levels: one step of MoneyJob, bursts that MoneyStarter runs on a
 * pool, and a currency pickup linked to a starter. The fixture wires a starter to start, end and
 * pool objects, and coins are found as children of the pool whether they fly or rest. A burst
 * activates coins, moves them frame by frame and hands them back inactive, so the pool size and
 * the number of flying coins together show whether coins are reused.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"
#include "game/Core/CurrencyContainerSystem/CurrencyContainer.h"
#include "game/Core/Economics/Currency.h"
#include "game/View/CoinEffect/MoneyEffectLinker.h"
#include "game/View/CoinEffect/MoneyStarter.h"
#include "game/View/RegisterTypes.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using View::CoinEffect::MoneyJob;
using View::CoinEffect::MoneyStarter;

// Tumbling changes the velocity first and moves by the result: (2, 0, 0) plus half of (0, -2, 0)
// is (2, -1, 0), and half of that is the step (1, -0.5, 0). Homing leaves the velocity alone. Its
// expected step of 5 equals acceleration * fly time * delta, 10 * 1 * 0.5; at fly time 0 that is
// 0, and a coin 2 away lands on the end instead of passing it.
TEST(MoneyJob, CoinsTumbleUntilTheirTimeThenHomeByAGrowingReach) {
    struct Case {
        const char* name;
        float flyTime, gravityTime;
        glm::vec3 start, velocity;
        glm::vec3 position, newVelocity;
    };
    // Delta 0.5, acceleration 10, gravity (0, -2, 0), end at (10, 0, 0).
    const Case cases[] = {
        {"tumbling adds gravity first", 0.2f, 1, {0, 0, 0}, {2, 0, 0}, {1, -0.5f, 0}, {2, -1, 0}},
        {"at its tumbling time a coin homes", 1, 1, {0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {2, 0, 0}},
        {"homing at fly time 0 does not move", 0, 0, {3, 4, 0}, {1, 1, 0}, {3, 4, 0}, {1, 1, 0}},
        {"within reach it lands on the end", 1, 0, {8, 0, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}},
        {"already there it stays", 2, 0, {10, 0, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The job works on arrays by index, so a single coin needs vectors of one element. The new
        // velocity is read back from the same vector.
        std::vector<glm::vec3> velocity{c.velocity}, start{c.start};
        std::vector<float> gravityTime{c.gravityTime};
        MoneyJob job{velocity, c.flyTime, 3, 0.5f, 10, {10, 0, 0}, start, gravityTime, {0, -2, 0}};
        glm::vec3 position = c.start;
        job.Execute(0, position);
        EXPECT_EQ(position, c.position) << c.name;
        EXPECT_EQ(velocity[0], c.newVelocity) << c.name;
    }
}

class BurstTest : public QuovarTest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        View::RegisterTypes();
        Engine::Random::InitState(5);
        auto& coin = Engine::GameObject::CreateInactive("Coin");
        auto& start = Engine::GameObject::Create("Start");
        auto& end = Engine::GameObject::Create("End");
        end.GetTransform().SetPosition({100, 200, 0});
        auto& pool = Engine::GameObject::Create("Pool");
        // Inactive until its fields are set, because enabling the starter is what fills the pool
        // from the template.
        auto& object = Engine::GameObject::CreateInactive("Coins");
        starter = &object.AddComponent<MoneyStarter>();
        // Coins tumble for at most 0.25 s of a 1 s burst, which leaves each at least 0.75 s to fly
        // home.
        QuovarTest::SetEditorFields(*starter,
                                    {{"_object_PREFAB", {{"ref", "Coin"}}},
                                     {"_startTransform", {{"ref", "Start"}}},
                                     {"_endTransform", {{"ref", "End"}}},
                                     {"_parent", {{"ref", "Pool"}}},
                                     {"_accseleration", 2000},
                                     {"_gravityTimeRange", {{"Min", 0}, {"Max", 0.25}}},
                                     {"_time", 1},
                                     {"_startPullObjectCount", 4}},
                                    {{"Coin", &coin.GetTransform()},
                                     {"Start", &start.GetTransform()},
                                     {"End", &end.GetTransform()},
                                     {"Pool", &pool.GetTransform()}});
        object.SetActive(true);
        poolObject = &pool;
    }
    std::vector<Engine::Transform*> Coins() const {
        std::vector<Engine::Transform*> coins;
        for (const auto& child : poolObject->Children()) coins.push_back(&child->GetTransform());
        return coins;
    }

    MoneyStarter* starter = nullptr;
    Engine::GameObject* poolObject = nullptr;
};

TEST_F(BurstTest, CoinsFlyToTheEndAndGoBackToThePoolWhenTheBurstEnds) {
    EXPECT_EQ(starter->PoolSize(), 4) << "made in advance";
    starter->StartAnimation({5, 5, 0}, 3);
    EXPECT_EQ(starter->FlyingCoins(), 3);
    // 1 s in frames of 1/8 s: the burst's last step runs below its time, the frame that reaches it ends it.
    Engine::PlayerLoop::RunFrames(7, 0.125);
    EXPECT_EQ(starter->RunningBursts(), 1);
    // At 0.875 s every coin has been homing for at least 0.625 s and must rest exactly on the end,
    // before the burst is over.
    for (Engine::Transform* coin : Coins())
        if (coin->GetGameObject().ActiveSelf()) {
            EXPECT_EQ(coin->GetPosition(), glm::vec3(100, 200, 0));
        }
    Engine::PlayerLoop::RunFrames(1, 0.125);
    EXPECT_EQ(starter->RunningBursts(), 0);
    EXPECT_EQ(starter->FlyingCoins(), 0);
    for (Engine::Transform* coin : Coins()) EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    EXPECT_EQ(starter->PoolSize(), 4) << "the coins were reused, not made";
}

// Four coins are ready. The first burst takes three, the second takes the one left and two more
// are made, so the pool ends at six.
TEST_F(BurstTest, BurstsInOneFrameUseDistinctCoinsAndThePoolGrows) {
    starter->StartAnimation({0, 0, 0}, 3);
    starter->StartAnimation({0, 0, 0}, 3);
    EXPECT_EQ(starter->FlyingCoins(), 6);
    EXPECT_EQ(starter->PoolSize(), 6);
    // Collecting the active coins in a set shows that no coin serves both bursts.
    std::set<Engine::Transform*> active;
    for (Engine::Transform* coin : Coins())
        if (coin->GetGameObject().ActiveSelf()) active.insert(coin);
    EXPECT_EQ(active.size(), 6u);

    starter->StartAnimation({0, 0, 0}, 0);
    starter->StartAnimation({0, 0, 0}, -5);
    EXPECT_EQ(starter->FlyingCoins(), 6) << "bursts of no coins and fewer are empty";
    // This is 1.25 s, past the 1 s of a burst. The pool keeps the size it grew to.
    Engine::PlayerLoop::RunFrames(10, 0.125);
    EXPECT_EQ(starter->RunningBursts(), 0);
    EXPECT_EQ(starter->PoolSize(), 6);
}

// The body has no expectations: what counts is that frames go on running after the starter, and
// then the parent of its coins, are destroyed 0.25 s into a burst.
TEST_F(BurstTest, AStarterDestroyedMidBurstLeavesNothingBehind) {
    starter->StartAnimation({0, 0, 0}, 50);
    Engine::PlayerLoop::RunFrames(2, 0.125);
    Engine::Destroy(starter->GetGameObject());
    Engine::Destroy(*poolObject);
    Engine::PlayerLoop::RunFrames(2, 0.125);
}
}  // namespace

namespace {
TEST_F(BurstTest, APickupFliesAsManyCoinsAsItCreditedToTheCounter) {
    // The share is cut to whole coins: 25 * 0.1 = 2.5 gives 2. A negative amount gives none, and
    // so does NaN, which has no meaningful conversion to an integer.
    EXPECT_EQ(View::CurrencyContainerSystem::EffectLinker::CoinsFor(25, 0.1f), 2);
    EXPECT_EQ(View::CurrencyContainerSystem::EffectLinker::CoinsFor(-5, 0.1f), 0);
    EXPECT_EQ(View::CurrencyContainerSystem::EffectLinker::CoinsFor(NAN, 0.1f), 0);

    // Owns the currency until the test ends; the pouch gets a plain pointer to it.
    auto money = Engine::ScriptableObject::CreateInstance<Core::Economics::SoftCurrency>();
    auto& pickupObject = Engine::GameObject::CreateInactive("Pouch");
    auto& pouch = pickupObject.AddComponent<Core::CurrencyContainerSystem::RandomCurrencyCountainer>();
    // These values give 2, 25 and 60 coins, so the number of coins tells which value was drawn.
    pouch.SetValues({20, 250, 600});
    pouch.SetCurrency(money.get());
    auto& linker = pickupObject.AddComponent<View::CurrencyContainerSystem::EffectLinker>();
    QuovarTest::SetEditorFields(linker,
                                {{"_container", {{"ref", "pouch"}}}, {"_moneyStarter", {{"ref", "coins"}}}},
                                {{"pouch", &pouch}, {"coins", starter}});
    pickupObject.SetActive(true);
    // No frame runs inside the loop, so no coin lands in the meantime and the difference counts
    // the coins of one collection alone.
    for (int i = 0; i < 6; ++i) {
        float before = money->Value();
        int flying = starter->FlyingCoins();
        pouch.Collect();
        float credited = money->Value() - before;
        // If the coins came from a second draw, a credit of 20 could send 60 of them. Six
        // collections give such a mismatch several chances to show.
        EXPECT_EQ(starter->FlyingCoins() - flying, static_cast<int>(credited * 0.1f))
            << "a random pouch draws once: the coins are the credited " << credited;
    }
    // These frames make 2.5 s, well past the 1 s that a burst lasts.
    Engine::PlayerLoop::RunFrames(20, 0.125);
    EXPECT_EQ(starter->FlyingCoins(), 0) << "every coin reached the counter and went back to the pool";
}
}  // namespace
