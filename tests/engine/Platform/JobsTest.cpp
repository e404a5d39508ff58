/*
 * Checks that a parallel loop runs each index exactly once, waits for all bodies and passes an
 * exception on, and that the vibration slot works with a recording device and with none.
 */
#include "engine/Platform/Jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "engine/Platform/Haptics.h"

namespace {
using namespace Engine;

TEST(JobsTest, EveryIndexRunsOnceBeforeParallelForReturns) {
    for (int count : {0, 1, 7, 1000, 100000}) {
        std::vector<int> hits(static_cast<size_t>(count), 0);
        // Plain ints need no lock here: each index writes its own element, and they are read only
        // after ParallelFor has returned.
        Jobs::ParallelFor(count, [&](int i) { hits[static_cast<size_t>(i)] += 1; });
        for (int i = 0; i < count; ++i) ASSERT_EQ(hits[static_cast<size_t>(i)], 1) << count << " at " << i;
    }
    std::atomic<long> sum{0};
    Jobs::ParallelFor(10000, 64, [&](int i) { sum += i; });
    // The bodies share this sum, hence the atomic; 0 to 9999 add up to 49,995,000.
    EXPECT_EQ(sum.load(), 10000L * 9999 / 2);
}

TEST(JobsTest, AnExceptionInABodyReachesTheCallerAfterTheRest) {
    std::atomic<int> ran{0};
    EXPECT_THROW(Jobs::ParallelFor(5000, 1,
                                   [&](int i) {
                                       ++ran;
                                       if (i == 17) throw std::runtime_error("bad element");
                                   }),
                 std::runtime_error);
    // The throw at index 17 must not cancel the remaining bodies.
    EXPECT_EQ(ran.load(), 5000);
    // The pool still works.
    std::atomic<int> again{0};
    Jobs::ParallelFor(100, 1, [&](int) { ++again; });
    EXPECT_EQ(again.load(), 100);
}

TEST(HapticsTest, NullHapticsRecordsPulsesAndTheSlotFallsBackToIt) {
    auto device = std::make_unique<NullHaptics>();
    // The slot takes ownership below, so this pointer is used only until Set replaces the device.
    NullHaptics* null = device.get();
    Haptics::Set(std::move(device));
    Haptics::Current().Vibrate(40, 0.5f);
    ASSERT_EQ(null->pulses.size(), 1u);
    EXPECT_EQ(null->pulses[0].milliseconds, 40);
    EXPECT_FALSE(Haptics::Current().HasVibrator());
    Haptics::Set(nullptr);
    // With null set, this call only has to return without crashing.
    Haptics::Current().Vibrate(10);
}
}  // namespace
