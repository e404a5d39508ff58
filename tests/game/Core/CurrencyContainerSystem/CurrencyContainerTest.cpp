/*
 * Collects currency pickups and checks the amount gained and the number of events raised. The
 * fixture counts the currency's change events in changed and the pickups' own events in collected,
 * so a case can tell one assignment per collection from several.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "game/Core/CurrencyContainerSystem/CurrencyContainer.h"

using namespace Core::CurrencyContainerSystem;

namespace {
class CurrencyContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        // A fixed seed makes the random draws the same on every run.
        Engine::Random::InitState(3);
        currency = Engine::ScriptableObject::CreateInstance<Core::Economics::SoftCurrency>();
        changes = currency->OnScoreChanged().Add([this] { ++changed; });
    }
    void TearDown() override { Engine::PlayerLoop::Reset(); }

    template <class T>
    T& Pickup() {
        auto& pickup = Engine::GameObject::Create("Pickup").AddComponent<T>();
        pickup.SetCurrency(currency.get());
        connections += pickup.Collected().AddListener([this] { ++collected; });
        return pickup;
    }

    std::unique_ptr<Core::Economics::SoftCurrency> currency;
    // Declared after the currency, so the connection is dropped before the object it listens to.
    Engine::Connection changes;
    Engine::ConnectionList connections;
    int changed = 0;
    int collected = 0;
};

TEST_F(CurrencyContainerTest, APickupAddsItsCountInOneAssignmentEachTimeItIsCollected) {
    currency->SetValue(100);
    // Setting the starting 100 raised a change event itself, so the count starts again here.
    changed = 0;
    auto& pickup = Pickup<SimpleCurrencyContainer>();
    pickup.SetCount(25);
    pickup.Collect();
    EXPECT_EQ(currency->Value(), 125);
    EXPECT_EQ(changed, 1) << "one change event per collection";
    EXPECT_EQ(collected, 1);
    pickup.Collect();
    EXPECT_EQ(currency->Value(), 150) << "collecting does not use the pickup up; the data hides it";
}

TEST_F(CurrencyContainerTest, ARandomPickupDrawsAnewOnEveryCollection) {
    auto& pickup = Pickup<RandomCurrencyCountainer>();
    pickup.SetValues({5, 10});
    std::set<float> gains;
    for (int i = 0; i < 40; ++i) {
        const float before = currency->Value();
        pickup.Collect();
        // The gain is the difference around one collection. Forty draws from two values let both
        // turn up, and the set would also show a sum or a foreign value.
        gains.insert(currency->Value() - before);
    }
    EXPECT_EQ(gains, (std::set<float>{5, 10}));
    EXPECT_EQ(collected, 40);
    EXPECT_EQ(changed, 40);
}
}  // namespace
