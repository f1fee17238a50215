// The solutions new puzzles start from.

#include "generator/latin_square.h"

#include "model/numbers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::string Numbers(const TPuzzle& p)
{
    std::string text;
    for (int row = 1; row <= p.gamesize; ++row)
        for (int col = 1; col <= p.gamesize; ++col)
            text += char('0' + MaskNumber(p.game[col][row].nr));
    return text;
}

TEST(LatinSquare, EveryLineHoldsEachNumberOnceAndSeedsDrawApart)
{
    for (std::uint8_t size = MinGameSize; size <= MaxGameSize; ++size) {
        std::set<std::string> squares;
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            SeededRandom random(seed);
            const TPuzzle p = RandomLatinSquare(size, random);
            SCOPED_TRACE(Numbers(p));
            ASSERT_EQ(p.gamesize, size);
            for (int i = 1; i <= size; ++i) {
                TMask row = 0;
                TMask col = 0;
                for (int j = 1; j <= size; ++j) {
                    row |= p.game[j][i].nr;
                    col |= p.game[i][j].nr;
                    const TCell& cell = p.game[i][j];
                    EXPECT_EQ(cell.origin, ogGiven);
                    EXPECT_EQ(cell.hsign, sgNone);
                    EXPECT_EQ(cell.vsign, sgNone);
                }
                EXPECT_EQ(row, p.fullmask);
                EXPECT_EQ(col, p.fullmask);
                EXPECT_EQ(p.rowfree[i], 0);
                EXPECT_EQ(p.colfree[i], 0);
            }
            squares.insert(Numbers(p));
        }
        // A 4 x 4 grid has only 576 squares to draw from.
        if (size > 4) {
            EXPECT_EQ(squares.size(), 20u) << "size " << int(size);
        }
    }
}

} // namespace
