// The solutions new puzzles start from.

#include "generator/latin_square.h"

#include "model/numbers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Writes the square row by row as one string of digits, so that whole squares can be compared,
// kept in a set and shown in a failure. One character per cell is enough because the numbers end
// at 9.
std::string numbers(const Puzzle& p)
{
    std::string text;
    for (int row = 1; row <= p.size; ++row)
        for (int col = 1; col <= p.size; ++col)
            text += char('0' + highestNumber(p.cells[col][row].number));
    return text;
}

TEST(LatinSquare, EveryLineHoldsEachNumberOnceAndSeedsDrawApart)
{
    for (std::uint8_t size = MinGameSize; size <= MaxGameSize; ++size) {
        std::set<std::string> squares;
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            // A fresh generator for each seed, so every square depends on its own seed alone.
            SeededRandom random(seed);
            const Puzzle p = randomLatinSquare(size, random);
            SCOPED_TRACE(numbers(p));
            ASSERT_EQ(p.size, size);
            for (int i = 1; i <= size; ++i) {
                // The union of a line's cells is full only if no number repeats: in a 4 x 4, the
                // numbers 1, 2, 2, 4 give 2|4|4|16 = 22, which lacks the 8 of number 3.
                NumberSet row = 0;
                NumberSet col = 0;
                for (int j = 1; j <= size; ++j) {
                    row |= p.cells[j][i].number;
                    col |= p.cells[i][j].number;
                    const Cell& cell = p.cells[i][j];
                    EXPECT_EQ(cell.origin, Origin::Given);
                    EXPECT_EQ(cell.rightSign, Sign::None);
                    EXPECT_EQ(cell.belowSign, Sign::None);
                }
                EXPECT_EQ(row, p.allNumbers);
                EXPECT_EQ(col, p.allNumbers);
                EXPECT_EQ(p.rowFree[i], 0);
                EXPECT_EQ(p.colFree[i], 0);
            }
            squares.insert(numbers(p));
        }
        // A 4 x 4 grid has only 576 squares to draw from.
        if (size > 4) {
            // The set drops duplicates, so 20 entries mean 20 different squares. Twenty draws make
            // 190 pairs, which among 576 squares could well hold a repeat.
            EXPECT_EQ(squares.size(), 20u) << "size " << int(size);
        }
    }
}

} // namespace
