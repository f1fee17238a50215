// The bytes of a puzzle file, checked against words worked out by hand.

#include "io_fixture.h"

#include "io/puzzle_image.h"
#include "model/game.h"

#include <gtest/gtest.h>

namespace iotest {
namespace {

// A cell and the word it must become. The word is worked out by hand, so packing and unpacking
// cannot agree on the same mistake unnoticed.
struct CellWordCase
{
    const char* what;
    Cell cell; // nr, origin, options, rightSign, belowSign
    std::uint32_t word;
};

// The first word, for example, is origin 1 at bit 28, options 2 and 3 at bits 14 and 15, and bit 0
// for an empty cell: 0x10000000 + 0xC000 + 1 = 0x1000C001.
const CellWordCase cellWordCases[] = {
        {"empty player cell with options 2 and 3",
         {1, Origin::Player, 0x000C, Sign::None, Sign::None},
         0x1000C001},
        {"given 5", {0x0020, Origin::Given, 0, Sign::None, Sign::None}, 32},
        {"player 2 with > to the right and < below",
         {0x0004, Origin::Player, 0, Sign::Greater, Sign::Less},
         0x16000004},
        {"empty solver cell with options 1..9",
         {1, Origin::Solver, 0x03FE, Sign::Less, Sign::Greater},
         0x293FE001},
        {"solver 9 keeping its options",
         {0x0200, Origin::Solver, 0x0300, Sign::None, Sign::None},
         0x20300200},
};

TEST(CellWord, PacksAndUnpacksEveryField)
{
    for (const auto& c : cellWordCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(packCell(c.cell), c.word);
        const Cell back = unpackCell(c.word);
        EXPECT_EQ(packCell(back), c.word);
        EXPECT_EQ(back.number, c.cell.number);
        EXPECT_EQ(back.options, c.cell.options);
        EXPECT_EQ(back.origin, c.cell.origin);
        EXPECT_EQ(back.rightSign, c.cell.rightSign);
        EXPECT_EQ(back.belowSign, c.cell.belowSign);
    }
}

// Bits 30 and 31 are set above a plain given 5, which is 0x20. They are lost in unpacking, so
// packing again gives 32.
TEST(CellWord, TopTwoBitsAreNotRead) { EXPECT_EQ(packCell(unpackCell(0xC000'0020)), 32u); }

class FileFormat : public IoTest
{ };

TEST_F(FileFormat, FourByFourIsSixteenCellWordsAndAZeroTail)
{
    enterPuzzle(g, puzzleFromText(SmallFour));
    // A count unlike the size and the other header bytes, so that byte 5 cannot be mistaken for a
    // neighbour.
    g.hints.count = 7;
    const Bytes bytes = savedBytes();

    // The length is the same for every size: 83 words of 4 bytes, two for the header and 81 for
    // the largest grid.
    ASSERT_EQ(bytes.size(), 332u);
    const Bytes head(bytes.begin(), bytes.begin() + 8);
    EXPECT_EQ(head, (Bytes {'f', 't', 's', 'k', 4, 7, 1, 2}));

    // Row by row; empty cells are nr 1, origin player, options from their row and column.
    const std::uint32_t cells[16] = {
            0x01000002, 0x1801C001, 0x10014001, 0x1001C001, // A: 1 <, empty v, {2,4}, {2,3,4}
            0x1001C001, 0x1001E001, 0x10016001, 0x1001E001, // B
            0x14014001, 0x10016001, 0x02000008, 0x10016001, // C: {2,4} ^, {1,2,4}, 3 >, {1,2,4}
            0x1001C001, 0x1001E001, 0x10016001, 0x1001E001, // D
    };
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(word(bytes, 2 + i), cells[i]) << "cell word " << i;
    // The 16 cells take words 2 to 17; all that follows must be zero, not leftovers of memory or
    // of a larger grid.
    for (int w = 18; w < 83; ++w)
        EXPECT_EQ(word(bytes, w), 0u) << "word " << w;
}

TEST_F(FileFormat, NineByNineFillsTheFileToTheLastWord)
{
    // The only given stands in the last cell, so A1 shares no line with it and keeps all nine
    // options.
    enterPuzzle(g, puzzleFromText(R"(9
000000000
000000000
000000000
000000000
000000000
000000000
000000000
000000000
000000009
........
........
........
........
........
........
........
........
........
.........
.........
.........
.........
.........
.........
.........
.........
)"));
    // The largest count that one byte can hold.
    g.hints.count = 255;
    const Bytes bytes = savedBytes();

    ASSERT_EQ(bytes.size(), 332u);
    EXPECT_EQ(bytes[4], 9);
    EXPECT_EQ(bytes[5], 255);
    // Column 9 of row 9 is cell 8 * 9 + 8 = 80 counted from 0, and two header words before it make
    // 82, the last word of the file.
    EXPECT_EQ(word(bytes, 82), 0x200u);     // I9: a given 9
    EXPECT_EQ(word(bytes, 2), 0x103FE001u); // A1: empty, 1..9
}

} // namespace
} // namespace iotest
