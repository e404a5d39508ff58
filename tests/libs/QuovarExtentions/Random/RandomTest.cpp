/*
 * Tests a weighted picker whose weights change as it is used. Entries go into a list, a pool of
 * places is built from the positive weights, a pick draws one place, and the offsets then shift
 * the weights and with them the pool. Copies of a picker share the entries, so a pick through one
 * changes the odds of the other, while each has a pool of its own. Tests that depend on chance
 * seed the engine's global random state first.
 */
#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Data/Json.h"
#include "libs/QuovarExtentions/Random/Random.h"

namespace {
using Picker = QuovarExtentions::Random::Random<std::string>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// One row of a test table, in the order name, weight, own offset, offset for others. Offsets left
// out are 0, so a row such as {"A", 2} keeps its weight however often it is picked.
struct Entry {
    std::string name;
    int weight = 1;
    int dropped = 0;
    int other = 0;
};

// Pushes straight into the picker's own list, which builds no pool; that happens at CheckList, at
// a pick or when the picker is copied.
void Fill(Picker& picker, std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) picker.Values().push_back({e.name, e.weight, e.dropped, e.other, 0});
}

// Returns the weights by value in list order, so a snapshot taken before a pick stays comparable
// after it.
std::vector<int> Weights(const Picker& picker) {
    std::vector<int> weights;
    for (const auto& entry : picker.Values()) weights.push_back(entry.Weight);
    return weights;
}

// Spells out the pool place by place, which takes as many steps as the weights add up to. Keep it
// to small weights; the test with huge ones looks at PoolSize alone. The callers run CheckList or
// a pick first, so that a pool exists.
std::vector<std::string> Pool(const Picker& picker) {
    std::vector<std::string> pool;
    for (int64_t place = 0; place < picker.PoolSize(); ++place) pool.push_back(picker.PoolEntry(place)->Object);
    return pool;
}

TEST(RandomPickerTest, PoolRepeatsEachPositiveEntryByWeightInListOrder) {
    struct Case {
        const char* name;
        std::initializer_list<Entry> entries;
        std::vector<std::string> pool;
    };
    const Case cases[] = {
        {"A 2, B 1", {{"A", 2}, {"B", 1}}, {"A", "A", "B"}},
        {"zero and negative weights stay out", {{"A", 0}, {"B", 3}, {"C", -1}, {"D", 1}}, {"B", "B", "B", "D"}},
        {"no entries", {}, {}},
    };
    for (const Case& c : cases) {
        Picker picker;
        Fill(picker, c.entries);
        EXPECT_FALSE(picker.HasPool()) << c.name << ": no pool before it is needed";
        picker.CheckList();
        EXPECT_TRUE(picker.HasPool());
        // For weights 0, 3, -1 and 1 the places 0 to 2 name B and place 3 names D. The -1 takes
        // nothing away from the others, so the pool has 4 places, not 3.
        EXPECT_EQ(Pool(picker), c.pool) << c.name;
    }
}

TEST(RandomPickerTest, ChanceIsPositiveWeightOverTheirSum) {
    Picker picker;
    // No offsets are given, so the weights stay 2, 1 and 0 over the whole run; otherwise the
    // shares would drift and could not be compared with fixed fractions.
    Fill(picker, {{"A", 2}, {"B", 1}, {"C", 0}});
    Engine::Random::InitState(2024);
    std::map<std::string, int> counts;
    const int picks = 30000;
    for (int i = 0; i < picks; ++i) ++counts[picker.GetRandomObject()];
    // With 30000 picks the standard deviation of a share is about 0.0027, so 0.015 leaves more
    // than five of them as margin.
    EXPECT_NEAR(counts["A"] / double(picks), 2.0 / 3.0, 0.015);
    EXPECT_NEAR(counts["B"] / double(picks), 1.0 / 3.0, 0.015);
    // Uses count because counts["C"] would itself insert the key.
    EXPECT_EQ(counts.count("C"), 0u);
}

// Every pick moves the picked entry by its own offset and every other entry, weight 0 or not, by its
// offset for others; the pool follows the new weights.
TEST(RandomPickerTest, WeightsShiftAfterEachPick) {
    struct Case {
        const char* name;
        std::initializer_list<Entry> entries;
        // Maps each entry that can be picked to the weights expected afterwards, in list order. An
        // entry that must never be picked has no key here, and picking it stops the test.
        std::map<std::string, std::vector<int>> weightsAfterPicking;
    };
    // In the first case, picking A gives A 1 - 1 = 0 and B 1 + 1 = 2, hence {0, 2}. Picking B adds
    // its own offset of 0 and A's offset for others, also 0, so {1, 1} remains.
    const Case cases[] = {
        {"A drops to 0 and leaves, B grows",
         {{"A", 1, -1, 0}, {"B", 1, 0, 1}},
         {{"A", {0, 2}}, {"B", {1, 1}}}},
        {"an entry of weight 0 still receives the others' offset and enters the pool",
         {{"A", 1, 0, 0}, {"Z", 0, 0, 1}},
         {{"A", {1, 1}}}},
        {"negative weights keep moving below 0",
         {{"A", 2, 0, 0}, {"N", -3, 0, -2}},
         {{"A", {2, -5}}}},
    };
    for (const Case& c : cases) {
        std::map<std::string, bool> reached;
        // Each seed gets a fresh picker, since a pick changes the weights and the expected values
        // hold for the first pick only.
        for (uint64_t seed = 0; seed < 40; ++seed) {
            Engine::Random::InitState(seed);
            Picker picker;
            Fill(picker, c.entries);
            std::string picked = picker.GetRandomObject();
            ASSERT_TRUE(c.weightsAfterPicking.contains(picked)) << c.name << ": picked " << picked;
            EXPECT_EQ(Weights(picker), c.weightsAfterPicking.at(picked)) << c.name << ", picked " << picked;
            reached[picked] = true;
        }
        EXPECT_EQ(reached.size(), c.weightsAfterPicking.size()) << c.name << ": every outcome was reached";
    }

    Picker zero;
    // A is the only candidate, so no seed is needed. The pick lifts Z from 0 to 1, and A keeps its
    // weight of 1.
    Fill(zero, {{"A", 1}, {"Z", 0, 0, 1}});
    zero.GetRandomObject();
    EXPECT_THAT(Pool(zero), ElementsAre("A", "Z")) << "the pool is rebuilt after the pick";
}

TEST(RandomPickerTest, SeededSequenceRepeatsAndEmptiesThePool) {
    auto run = [](uint64_t seed) {
        Engine::Random::InitState(seed);
        Picker picker;
        // An own offset of -1 takes a picked entry from 1 to 0, so the three picks draw from 3, 2
        // and then 1 place.
        Fill(picker, {{"A", 1, -1}, {"B", 1, -1}, {"C", 1, -1}});
        std::vector<std::string> picks;
        for (int i = 0; i < 3; ++i) picks.push_back(picker.GetRandomObject());
        return picks;
    };
    std::vector<std::string> first = run(99);
    EXPECT_EQ(run(99), first);
    EXPECT_THAT(first, UnorderedElementsAre("A", "B", "C")) << "each entry leaves once picked";
}

// Fault guarded: with no positive weight left a pick used to index an empty pool.
TEST(RandomPickerTest, EmptyPoolFaultLogsAndReturnsDefaultWithoutShifting) {
    struct Case {
        const char* name;
        std::initializer_list<Entry> entries;
    };
    const Case cases[] = {
        {"no entries", {}},
        {"every weight shifted to 0 or below", {{"A", 0, 0, 5}, {"B", -2, 0, 5}}},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so the error count below starts from zero every time.
        Engine::LogCapture log;
        Picker picker;
        Fill(picker, c.entries);
        // In the second case both entries have an offset of 5 for others, so a shift applied
        // despite the failed pick would turn {0, -2} into {5, 3}.
        std::vector<int> before = Weights(picker);
        EXPECT_EQ(picker.GetRandomObject(), "") << c.name;
        EXPECT_EQ(Weights(picker), before) << c.name << ": a failed pick moves no weight";
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << c.name;
    }
}

TEST(RandomPickerTest, CopiesShareTheEntriesButKeepTheirOwnPools) {
    Picker source;
    // Only A has a place at first. Picking it takes A to 0 and B to 1, which leaves B as the only
    // possible result of the next pick, so both picks are certain without a seed.
    Fill(source, {{"A", 1, -1}, {"B", 0, 0, 1}});
    Picker copy(source);
    EXPECT_TRUE(copy.HasPool()) << "the copy builds its pool at once";
    EXPECT_FALSE(source.HasPool());

    EXPECT_EQ(copy.GetRandomObject(), "A");
    EXPECT_THAT(Weights(source), ElementsAre(0, 1)) << "the copy's pick moved the source's weights";
    EXPECT_EQ(source.GetRandomObject(), "B") << "the source's pool is built from the shifted weights";
}

// Memory safety: a sharer that shrinks the list must not leave the other's pool naming lost entries.
TEST(RandomPickerTest, PoolIsRebuiltWhenASharerResizesTheList) {
    Picker source;
    Fill(source, {{"A", 5}, {"B", 5}, {"C", 5}});
    Picker copy(source);
    // The copy built its pool of 15 places when it was made, and 10 of them stood for A and B.
    // With just C left in the shared list, a draw from that old pool would soon show up within 20
    // picks.
    source.Values().erase(source.Values().begin(), source.Values().begin() + 2);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(copy.GetRandomObject(), "C");
}

TEST(RandomPickerTest, WeightSumCountsNonPositiveWeights) {
    Picker picker;
    Fill(picker, {{"A", 2}, {"B", -1}, {"C", 0}, {"D", 4}});
    // The sum is 2 - 1 + 0 + 4 = 5, whereas the pool for the same weights would have 6 places. The
    // two numbers are not interchangeable.
    EXPECT_FLOAT_EQ(picker.GetWeightSum(), 5);
}

// Weights that grow for a lifetime of play neither overflow nor make a pool the int draw cannot hold.
TEST(RandomPickerTest, HugeWeightsStayDefined) {
    const int max = std::numeric_limits<int>::max();
    Picker picker;
    // Own and other offsets are equal, so the result does not depend on which entry is picked: max
    // - 1 + 10 exceeds int for both, and each weight must stop at max.
    Fill(picker, {{"A", max - 1, 10, 10}, {"B", max - 1, 10, 10}});
    picker.CheckList();
    // The cast comes before the multiplication, as the product is about twice what an int can
    // hold.
    EXPECT_EQ(picker.PoolSize(), 2 * int64_t(max - 1));
    std::string picked = picker.GetRandomObject();
    EXPECT_TRUE(picked == "A" || picked == "B");
    EXPECT_THAT(Weights(picker), ElementsAre(max, max));
}

TEST(RandomPickerTest, EntriesReadFromDataWithDefaults) {
    Picker picker;
    // The first object leaves out both offsets and the second its weight, so between them they
    // show the defaults of 0 and 1. The keys are spelled exactly like the fields.
    ASSERT_TRUE(Engine::FromJson(R"({"_gameObjects":[{"Object":"Hub","Weight":3},{"Object":"Cave",
        "WeightOffcetWhenDropped":-1,"WeightOffcetWhenDroppedOther":2,"Chance":0.25}]})", picker));
    ASSERT_EQ(picker.Values().size(), 2u);
    const auto& cave = picker.Values()[1];
    EXPECT_EQ(cave.Weight, 1) << "weight defaults to 1";
    EXPECT_EQ(cave.WeightOffcetWhenDropped, -1);
    EXPECT_EQ(cave.WeightOffcetWhenDroppedOther, 2);
    EXPECT_EQ(picker.Values()[0].WeightOffcetWhenDropped, 0);
    picker.CheckList();
    EXPECT_THAT(Pool(picker), ElementsAre("Hub", "Hub", "Hub", "Cave"));
}
}  // namespace
