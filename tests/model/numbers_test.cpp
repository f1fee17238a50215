// The number-set functions every rule works with.

#include "model_fixture.h"

#include "model/grid.h"
#include "model/numbers.h"

namespace {

using namespace modeltest;
using Numbers = ModelFixture;

TEST_F(Numbers, CountBitsCountsOnlyNumbersOfTheGrid)
{
    setGameSize(g, 5);
    EXPECT_EQ(countNumbers(g.puzzle, setOf({1, 6})), 1); // 6 lies above the size
    EXPECT_EQ(countNumbers(g.puzzle, NumberSet {1} | setOf({2, 3})),
              2); // bit 0 is the empty marker
    EXPECT_EQ(countNumbers(g.puzzle, 0), 0);
    EXPECT_EQ(countNumbers(g.puzzle, g.puzzle.allNumbers), 5);
}

TEST_F(Numbers, NumberBitAndMaskNumberAreInverse)
{
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(highestNumber(numberBit(n)), n);
    // Zero maps to bit 0, the marker in an empty cell, so the inverse holds for it too.
    EXPECT_EQ(numberBit(0), 1);
    EXPECT_EQ(highestNumber(0), 0);
    EXPECT_EQ(highestNumber(1), 0);             // an empty cell has no number
    EXPECT_EQ(highestNumber(setOf({2, 5})), 5); // a set's largest member
}

TEST_F(Numbers, BelowMaxAndAboveMinOnNineByNine)
{
    setGameSize(g, 9);
    // Only one end of the set counts: the largest member, 7, leaves 1 to 6 below it, and the
    // smallest, 3, leaves 4 to 9 above it.
    EXPECT_EQ(belowMax(g.puzzle, setOf({3, 7})), setOf({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(aboveMin(g.puzzle, setOf({3, 7})), setOf({4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(belowMax(g.puzzle, setOf({1})), 0);
    EXPECT_EQ(aboveMin(g.puzzle, setOf({9})), 0);
    // An empty set has no largest or smallest member; both functions answer with the empty set.
    EXPECT_EQ(belowMax(g.puzzle, 0), 0);
    EXPECT_EQ(aboveMin(g.puzzle, 0), 0);
}

TEST_F(Numbers, AboveMinStopsAtTheSize)
{
    setGameSize(g, 4);
    // The upper end is the grid's size, so above 2 come 3 and 4 only, with no bits for 5 to 9.
    EXPECT_EQ(aboveMin(g.puzzle, setOf({2})), setOf({3, 4}));
    EXPECT_EQ(aboveMin(g.puzzle, setOf({4})), 0);
    EXPECT_EQ(belowMax(g.puzzle, setOf({4})), setOf({1, 2, 3}));
}

} // namespace
