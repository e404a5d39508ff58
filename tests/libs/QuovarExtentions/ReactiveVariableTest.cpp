/*
 * Shows when a ReactiveVariable speaks and what it stores. Each SetValue raises Changed with the
 * assigned value, even if nothing differs, while construction and loading from JSON stay silent.
 * Listeners are lambdas held through a Connection, and disconnecting it ends their calls.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/Data/Json.h"
#include "libs/QuovarExtentions/ReactiveVariable.h"

namespace {
using QuovarExtentions::ReactiveVariable;
using ::testing::ElementsAre;

TEST(ReactiveVariableTest, EveryAssignmentRaisesAlsoAnEqualOne) {
    ReactiveVariable<float> price(10);
    std::vector<float> raised;
    Engine::Connection connection = price.Changed().Add([&](float v) { raised.push_back(v); });
    EXPECT_TRUE(raised.empty()) << "construction raises nothing";

    // Equal to the constructed 10 and raised all the same: three assignments leave three entries,
    // 10, 25, 25.
    price.SetValue(10);
    price.SetValue(25);
    price.SetValue(25);
    EXPECT_THAT(raised, ElementsAre(10, 25, 25));
    EXPECT_EQ(price.Value(), 25);

    connection.Disconnect();
    price.SetValue(1);
    EXPECT_EQ(raised.size(), 3u);
}

TEST(ReactiveVariableTest, ListenersReadTheNewValue) {
    ReactiveVariable<bool> open(false);
    bool seen = false;
    Engine::Connection connection = open.Changed().Add([&](bool) { seen = open.Value(); });
    // The listener ignores its argument and reads Value(), so the value must be stored before
    // Changed is raised.
    open.SetValue(true);
    EXPECT_TRUE(seen);
}

TEST(ReactiveVariableTest, OnlyTheValueIsData) {
    ReactiveVariable<float> value(0.5f);
    EXPECT_EQ(Engine::ToJson(value), R"({"_value":0.5})");
    int raised = 0;
    Engine::Connection connection = value.Changed().Add([&](float) { ++raised; });
    ASSERT_TRUE(Engine::FromJson(R"({"_value":3})", value));
    EXPECT_EQ(value.Value(), 3);
    EXPECT_EQ(raised, 0) << "loading data is no assignment";
}
}  // namespace
