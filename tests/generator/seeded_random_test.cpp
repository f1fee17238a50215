// The generator's random numbers: SplitMix64 as published, and the draws built on it.

#include "generator/seeded_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

TEST(SeededRandom, GivesThePublishedSplitMix64Numbers)
{
    SeededRandom random(1234567);
    // One generator gives all five in turn, so the way its state moves on is checked as well as
    // the mixing of a single number.
    for (const std::uint64_t expected :
         {6457827717110365317u, 3203168211198807973u, 9817491932198370423u, 4593380528125082431u,
          16408922859458223821u})
        EXPECT_EQ(random.next(), expected);
}

TEST(SeededRandom, BoundedDrawsCoverTheirRangeEvenly)
{
    SeededRandom random(7);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(random.below(1), 0u);
    for (const std::uint32_t n : {2u, 7u, 81u}) {
        SCOPED_TRACE(n);
        // A count's variance is 2000 * (1 - 1/n), below 2000 for each n, so the root of 2000
        // bounds the deviation from above. Five times it is about 223: counts from 1777 to 2223
        // pass.
        const int perValue = 2000;
        std::vector<int> counts(n);
        for (std::uint32_t i = 0; i < n * perValue; ++i) {
            const std::uint32_t draw = random.below(n);
            // Stops the test at once, because the draw is the index into counts on the next line.
            ASSERT_LT(draw, n);
            ++counts[draw];
        }
        // Five standard deviations of a fair draw either way.
        for (const int count : counts)
            EXPECT_NEAR(count, perValue, 5 * std::sqrt(perValue));
    }
}

TEST(SeededRandom, ShuffleIsAFixedPermutationOfItsSeed)
{
    std::vector<int> items(10);
    std::iota(items.begin(), items.end(), 0);
    SeededRandom random(42);
    random.shuffle(std::span(items));
    // The sorted copy shows that nothing was lost or doubled; the unsorted items then pin the
    // exact order that seed 42 gives.
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(items, (std::vector<int> {0, 9, 5, 8, 6, 4, 7, 2, 1, 3}));
}

} // namespace
