/*
 * Pins down how a health value clamps, what it returns and which events it raises, first for the
 * plain value and then for the component that wraps it. A change clamps the new value to
 * 0..maximum, raises Died when it reaches 0 and then HealthChanged, and raises nothing if the
 * value stays the same. GetDamage returns the amount really removed, negative for healing. A small
 * journal turns the events into text, so their order and amounts can be compared directly.
 */
#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "game/Core/Health/MonoHealth.h"
#include "game/Core/Health/StandardHealth.h"

namespace {
using namespace Core::Health;
using Korvath::Vastrel::Stones::StandardHealth;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Journals the events of one health value as text: "died", "+5@4" (increase of 5 from 4), "-10@10".
struct Journal {
    std::vector<std::string> lines;
    Engine::ConnectionList connections;

    // The handlers hold this journal's address, so it must not be copied or moved while connected.
    // The tests declare it after the health value, so that it goes first.
    explicit Journal(IHP& hp) {
        connections += hp.Died().Add([this](IHP*) { lines.push_back("died"); });
        connections += hp.HealthChanged().Add([this](IHP*, const HealthData& d) {
            char sign = d.HealthDataType() == HealthDataType::Increase ? '+' : '-';
            lines.push_back(sign + Number(d.HealthPassed()) + "@" + Number(d.HealthBefore()));
        });
    }
    // Shortens the six decimals of std::to_string: "5.000000" becomes "5." and then "5", while
    // "2.500000" becomes "2.5". The point stops the trimming, so the zero in "10" is kept.
    static std::string Number(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
};

// Only -1 means full health; a start of 0 stays at 0. A start of 250 against a maximum of 100
// becomes 100.
TEST(StandardHealthTest, ConstructionStartsFullOnMinusOneAndClamps) {
    struct Case {
        float max, start, expected;
    };
    for (Case c : {Case{100, -1, 100}, Case{100, 250, 100}, Case{100, 0, 0}, Case{100, 40, 40}}) {
        EXPECT_EQ(StandardHealth(c.max, c.start).Value(), c.expected) << c.start;
    }
}

TEST(StandardHealthTest, AssignmentsRaiseTheRightEventsInOrder) {
    struct Case {
        const char* name;
        float max, start;
        float damage;
        float returned;
        float after;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"lethal damage: Died before HealthChanged", 10, 10, 25, 10, 0, {"died", "-10@10"}},
        {"damage at zero raises nothing", 10, 0, 5, 0, 0, {}},
        {"heal at the maximum raises nothing", 10, 10, -5, 0, 10, {}},
        {"heal below the maximum", 10, 4, -5, -5, 9, {"+5@4"}},
        {"plain damage", 10, 8, 3, 3, 5, {"-3@8"}},
        {"exact lethal damage", 10, 3, 3, 3, 0, {"died", "-3@3"}},
    };
    for (const Case& c : cases) {
        StandardHealth health(c.max, c.start);
        Journal journal(health);
        // Damage of 25 against 10 health returns 10, and damage of -5 at 4 health returns -5 and
        // leaves 9.
        EXPECT_EQ(health.GetDamage(c.damage), c.returned) << c.name;
        EXPECT_EQ(health.Value(), c.after) << c.name;
        EXPECT_EQ(journal.lines, c.events) << c.name;
    }
}

TEST(StandardHealthTest, LoweredMaximumAppliesAtTheNextAssignmentOnly) {
    StandardHealth health(10, 8);
    Journal journal(health);
    health.SetMaxValue(5);
    EXPECT_EQ(health.Value(), 8);
    EXPECT_THAT(journal.lines, IsEmpty());
    // Assigning the same 8 again is enough to apply the new maximum: it is clamped to 5 and
    // reported as a loss of 3 from 8.
    health.SetValue(8);
    EXPECT_EQ(health.Value(), 5);
    EXPECT_THAT(journal.lines, ElementsAre("-3@8"));
}

TEST(StandardHealthTest, DiesAgainAfterBeingHealed) {
    StandardHealth health(10, 1);
    Journal journal(health);
    health.GetDamage(1);
    health.SetValue(2);
    health.GetDamage(5);
    // Death is not remembered: once healed above 0, the value can die again. The last hit asks for
    // 5 but removes only the 2 that are left.
    EXPECT_THAT(journal.lines, ElementsAre("died", "-1@1", "+2@0", "died", "-2@2"));
}

TEST(StandardHealthTest, InfiniteHealthNeverRaisesOrReturnsNaN) {
    float inf = std::numeric_limits<float>::infinity();
    StandardHealth health(inf, inf);
    Journal journal(health);
    // Infinity minus 1 is still infinity, and taking one infinity from the other to get the loss
    // would give NaN. The result has to be 0.
    EXPECT_EQ(health.GetDamage(1), 0);
    EXPECT_EQ(health.Value(), inf);
    EXPECT_THAT(journal.lines, IsEmpty());
}

// NaN damage changes nothing. Infinite damage to 4 health is clamped to a loss of 4, and infinite
// healing stops at the maximum, so 6 is gained and -6 returned.
TEST(StandardHealthTest, NaNAndInfiniteDamageLeaveANumber) {
    float inf = std::numeric_limits<float>::infinity();
    float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float max, start, damage, removed, expected;
        std::vector<std::string> events;
    };
    std::vector<Case> cases = {
        {"NaN damage", 10, 10, nan, 0, 10, {}},
        {"NaN damage to infinite health", inf, inf, nan, 0, inf, {}},
        {"infinite damage to infinite health", inf, inf, inf, 0, inf, {}},
        {"infinite damage", 10, 4, inf, 4, 0, {"died", "-4@4"}},
        {"infinite healing", 10, 4, -inf, -6, 10, {"+6@4"}},
    };
    for (const auto& c : cases) {
        StandardHealth health(c.max, c.start);
        Journal journal(health);
        // NaN is not equal to any number, itself included, so these comparisons also fail if a NaN
        // gets through.
        EXPECT_EQ(health.GetDamage(c.damage), c.removed) << c.name;
        EXPECT_EQ(health.Value(), c.expected) << c.name;
        EXPECT_EQ(journal.lines, c.events) << c.name;
    }
    StandardHealth health(10, 10);
    health.SetValue(nan);
    EXPECT_EQ(health.Value(), 10);
    // Once at a number, an instrument still breaks at its next real hit.
    health.GetDamage(nan);
    Journal journal(health);
    health.GetDamage(10);
    EXPECT_THAT(journal.lines, ElementsAre("died", "-10@10"));
}

class MonoHealthTest : public ::testing::Test {
protected:
    // The player loop is shared by the whole program, so it is reset on both sides of a test to
    // keep objects from reaching the next one.
    void SetUp() override { Engine::PlayerLoop::Reset(); }
    void TearDown() override { Engine::PlayerLoop::Reset(); }
};

TEST_F(MonoHealthTest, RelaysWithTheComponentAsSenderAndShieldsWhenDisabled) {
    auto& health = Engine::GameObject::Create("piece").AddComponent<MonoHealth>();
    health.Init(10, -1);
    std::vector<IHP*> senders;
    int received = 0;
    auto a = health.HealthChanged().Add([&](IHP* sender, const HealthData&) { senders.push_back(sender); });
    auto b = health.DamageReceived().Add([&](IHP*) { ++received; });

    EXPECT_EQ(health.GetDamage(4), 4);
    // The sender must be the component that callers know, not the plain health value inside it.
    EXPECT_THAT(senders, ElementsAre(&health));

    health.SetEnabled(false);
    EXPECT_EQ(health.GetDamage(4), 0);
    // A disabled component ignores the hit completely and does not even report it as received.
    EXPECT_EQ(received, 1);

    health.SetEnabled(true);
    health.SetDamageMultiply(-2);
    EXPECT_EQ(health.DamageMultiply(), 0);
    EXPECT_EQ(health.GetDamage(4), 0);
    // A multiplier of 0 differs from being disabled: no health is lost, but the hit is still
    // reported. The health stays at 10 - 4 = 6.
    EXPECT_EQ(received, 2);
    EXPECT_EQ(health.Value(), 6);
}

TEST_F(MonoHealthTest, InitAgainKeepsSubscribers) {
    auto& health = Engine::GameObject::Create("piece").AddComponent<MonoHealth>();
    health.Init(10, -1);
    Journal journal(health);
    health.Init(20, 5);
    health.SetMaxHealthAndResetHealth(30);
    EXPECT_EQ(health.Value(), 30);
    // The journal was connected before the second Init and still hears the reset from 5 to 30. The
    // second Init itself raises no event, although it changes the value from 10 to 5.
    EXPECT_THAT(journal.lines, ElementsAre("+25@5"));
}
}  // namespace
