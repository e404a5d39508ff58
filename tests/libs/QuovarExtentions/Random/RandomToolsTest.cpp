/*
 * Tests drawing from containers without weights: free-standing helpers that pick an element, an
 * index or a vector, and a small picker object that holds its own list. Uniform picks are checked
 * by drawing often enough after a fixed seed that every value should appear. Empty input is an
 * error that is logged and answered with a default value, except for an index, which is simply 0.
 */
#include <gmock/gmock.h>

#include <list>
#include <ranges>
#include <set>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "libs/QuovarExtentions/Random/RandomTools.h"
#include "libs/QuovarExtentions/Random/SimpleRandom.h"

namespace {
using QuovarExtentions::Random::RandomTools;
using QuovarExtentions::Random::SimpleRandom;

// Collects the distinct results of 300 draws. With four elements, missing a given one has a chance
// of 0.75 to the power of 300, so a gap means it cannot be reached. R&& is needed because a filter
// view can be walked only when it is not const.
template <class R>
std::set<int> Reached(R&& sequence) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(RandomTools::RandomElement(sequence));
    return seen;
}

TEST(RandomToolsTest, RandomElementReachesEveryElementOfArraysAndSequences) {
    Engine::Random::InitState(5);
    const std::vector<int> array{1, 2, 3, 4};
    const std::list<int> list{1, 2, 3, 4};
    int plain[] = {1, 2, 3, 4};
    // A sequence without a size is counted, then walked again.
    auto evens = array | std::views::filter([](int v) { return v % 2 == 0; });
    const std::set<int> all{1, 2, 3, 4};
    EXPECT_EQ(Reached(array), all);
    EXPECT_EQ(Reached(list), all);
    EXPECT_EQ(Reached(plain), all);
    EXPECT_EQ(Reached(evens), (std::set<int>{2, 4}));
}

TEST(RandomToolsTest, RandomIndexStaysInsideAndIsZeroForEmpty) {
    Engine::Random::InitState(6);
    const std::vector<int> three{7, 8, 9};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(RandomTools::RandomIndex(three));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(RandomTools::RandomIndex(std::vector<int>{}), 0) << "0 is no valid index; callers test the size";
}

// Fault guarded: an empty array or sequence used to be indexed out of range.
TEST(RandomToolsTest, EmptyElementFaultLogsAndReturnsDefault) {
    Engine::LogCapture log;
    EXPECT_EQ(RandomTools::RandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(SimpleRandom<std::string>().RandomValue(), "");
    // One error for each of the two calls above, so neither path may stay silent or log twice.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
}

TEST(RandomToolsTest, RandomVector3DrawsXThenYThenZ) {
    const glm::vec3 min(0, 10, -5), max(1, 20, 5);
    Engine::Random::InitState(77);
    glm::vec3 v = RandomTools::RandomVector3(min, max);
    // Going back to the same seed replays the same stream, so three direct draws must match the
    // vector exactly. Drawing the axes in another order would put the values on the wrong ones.
    Engine::Random::InitState(77);
    // Separate statements fix the order of the draws; as constructor arguments they could be
    // evaluated in any order.
    float x = Engine::Random::Range(0.0f, 1.0f);
    float y = Engine::Random::Range(10.0f, 20.0f);
    float z = Engine::Random::Range(-5.0f, 5.0f);
    EXPECT_EQ(v, glm::vec3(x, y, z));
}

TEST(SimpleRandomTest, CopiesOwnTheirListAndPickUniformly) {
    std::vector<float> values{1, 2, 3};
    SimpleRandom<float> picker(values);
    // Changes the original after the picker was built. A 4 among the results below would mean the
    // picker still refers to this vector.
    values.push_back(4);
    std::vector<float> copy = picker.Values();
    copy.clear();
    EXPECT_EQ(picker.Values().size(), 3u) << "Values hands out a copy";

    Engine::Random::InitState(8);
    std::set<float> seen;
    // Converting the picker to its value type is itself a draw, so every cast may give a different
    // number.
    for (int i = 0; i < 200; ++i) seen.insert(static_cast<float>(picker));
    EXPECT_EQ(seen, (std::set<float>{1, 2, 3}));
}
}  // namespace
