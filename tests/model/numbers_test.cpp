// The number-set functions every rule works with.

#include "model_fixture.h"

#include "model/grid.h"
#include "model/numbers.h"

namespace {

using namespace modeltest;
using Numbers = ModelFixture;

TEST_F(Numbers, CountBitsCountsOnlyNumbersOfTheGrid)
{
    SetGameSize(g, 5);
    EXPECT_EQ(CountBits(g, Set({1, 6})), 1);             // 6 lies above the size
    EXPECT_EQ(CountBits(g, TMask {1} | Set({2, 3})), 2); // bit 0 is the empty marker
    EXPECT_EQ(CountBits(g, 0), 0);
    EXPECT_EQ(CountBits(g, g.fullmask), 5);
}

TEST_F(Numbers, NumberBitAndMaskNumberAreInverse)
{
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(MaskNumber(NumberBit(n)), n);
    EXPECT_EQ(NumberBit(0), 1);
    EXPECT_EQ(MaskNumber(0), 0);
    EXPECT_EQ(MaskNumber(1), 0);           // an empty cell has no number
    EXPECT_EQ(MaskNumber(Set({2, 5})), 5); // a set's largest member
}

TEST_F(Numbers, BelowMaxAndAboveMinOnNineByNine)
{
    SetGameSize(g, 9);
    EXPECT_EQ(BelowMax(g, Set({3, 7})), Set({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(AboveMin(g, Set({3, 7})), Set({4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(BelowMax(g, Set({1})), 0);
    EXPECT_EQ(AboveMin(g, Set({9})), 0);
    EXPECT_EQ(BelowMax(g, 0), 0);
    EXPECT_EQ(AboveMin(g, 0), 0);
}

TEST_F(Numbers, AboveMinStopsAtTheSize)
{
    SetGameSize(g, 4);
    EXPECT_EQ(AboveMin(g, Set({2})), Set({3, 4}));
    EXPECT_EQ(AboveMin(g, Set({4})), 0);
    EXPECT_EQ(BelowMax(g, Set({4})), Set({1, 2, 3}));
}

} // namespace
