// The two puzzle texts and the reading of any of the three forms: every real puzzle through
// block, game ID and .futo and back, a game ID worked out by hand, and texts that are no puzzle.

#include "io_fixture.h"

#include "io/block_format.h"
#include "io/game_id.h"
#include "io/puzzle_formats.h"
#include "io/puzzle_image.h"
#include "model/game.h"

#include <gtest/gtest.h>

#include <sstream>

namespace iotest {
namespace {

// Everything a puzzle read from a text holds, within its size.
std::string Dump(const TPuzzle& puzzle)
{
    std::ostringstream text;
    const int n = puzzle.gamesize;
    text << std::hex << "size " << n << " full " << puzzle.fullmask << "\n";
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            const TCell& cell = puzzle.game[c][r];
            text << "[" << cell.nr << " " << cell.options << " o" << int(cell.origin) << " h"
                 << int(cell.hsign) << " v" << int(cell.vsign) << "]";
        }
        text << " free " << puzzle.colfree[r] << "/" << puzzle.rowfree[r] << "\n";
    }
    return text.str();
}

std::string BlockText(const TextPuzzle& p)
{
    std::string text = "# " + p.name + "\n" + std::to_string(p.size) + "\n";
    for (const auto* lines : {&p.givens, &p.hsigns, &p.vsigns})
        for (const std::string& line : *lines)
            text += line + "\n";
    return text;
}

class TextFormats : public IoTest
{ };

// The expected puzzle comes from the tests' own reader entering the puzzle into the game as
// the player would, so a reader that swaps rows and columns or signs cannot agree with it.
TEST_F(TextFormats, EveryRealPuzzleMakesTheRoundTripThroughEachForm)
{
    int puzzles = 0;
    for (const char* set : {"usp.txt", "hpc9.txt", "hcmus.txt", "josephw.txt"})
        for (const TextPuzzle& p : LoadPuzzles(set)) {
            SCOPED_TRACE(p.name);
            EnterPuzzle(g, p);
            const std::string expected = Dump(static_cast<const TPuzzle&>(g));
            const std::string text = BlockText(p);

            TReadPuzzle read;
            std::string error;
            ASSERT_TRUE(ReadPuzzle(text, read, error)) << error;
            EXPECT_EQ(read.format, pfBlock);
            EXPECT_EQ(read.name, p.name);
            ASSERT_EQ(Dump(read.puzzle), expected);
            EXPECT_EQ(WritePuzzle(read.puzzle, pfBlock, 0, read.name), text);

            const std::string id = WritePuzzle(read.puzzle, pfGameID);
            ASSERT_TRUE(id.ends_with(",\n")) << id;
            for (const std::string& form : {id, id.substr(0, id.size() - 2)}) {
                TReadPuzzle fromID;
                ASSERT_TRUE(ReadPuzzle(form, fromID, error)) << error;
                EXPECT_EQ(fromID.format, pfGameID);
                EXPECT_EQ(Dump(fromID.puzzle), expected) << form;
            }

            const std::string futo = WritePuzzle(read.puzzle, pfFuto, 7);
            ASSERT_EQ(futo.size(), FileBytes);
            TReadPuzzle fromFile;
            ASSERT_TRUE(ReadPuzzle(futo, fromFile, error)) << error;
            EXPECT_EQ(fromFile.format, pfFuto);
            EXPECT_EQ(fromFile.hintcount, 7);
            EXPECT_EQ(Dump(fromFile.puzzle), expected);
            ++puzzles;
        }
    EXPECT_EQ(puzzles, 129);
}

TEST_F(TextFormats, GameIDNamesTheNeighboursACellIsGreaterThan)
{
    TPuzzle block;
    std::string name = "stale";
    std::string error;
    ASSERT_TRUE(ReadBlock(SmallFour, block, name, error)) << error;
    EXPECT_EQ(name, "");
    EXPECT_EQ(WriteGameID(block), SmallFourID);

    // Letters in any order, the list with or without its last comma, blanks and comments
    // around the line.
    for (const char* id : {"4:1,0LD,0,0,0,0,0,0,0,0,3R,0,0U,0,0,0",
                           "# from a page\n\n  4:1,0DL,0,0,0,0,0,0,0,0,3R,0,0U,0,0,0,\r\n\n"}) {
        TPuzzle read;
        ASSERT_TRUE(ReadGameID(id, read, error)) << error;
        EXPECT_EQ(Dump(read), Dump(block)) << id;
    }
}

TEST_F(TextFormats, ABlockMayHaveCommentsCarriageReturnsAndIndentedLines)
{
    const std::string messy = "# first\n# the name\n\n 4\r\n1000\r\n0000\n# inside\n0030\n0000\n"
                              "\t<..\n...\n..>\n...\n.v..\n....\n^...  \n\n# after\n\n";
    TPuzzle clean;
    TPuzzle read;
    std::string name;
    std::string error;
    ASSERT_TRUE(ReadBlock(SmallFour, clean, name, error));
    ASSERT_TRUE(ReadBlock(messy, read, name, error)) << error;
    EXPECT_EQ(Dump(read), Dump(clean));
    EXPECT_EQ(name, "the name");
    EXPECT_EQ(WriteBlock(read, name), "# the name\n" + std::string(SmallFour));
}

TEST_F(TextFormats, OnlyGivensAreWritten)
{
    EnterPlayedPuzzle(SignedSix);
    TPuzzle played = static_cast<const TPuzzle&>(g);
    EnterPuzzle(g, Puzzle(SignedSix));
    EXPECT_NE(Dump(played), Dump(static_cast<const TPuzzle&>(g)));
    EXPECT_EQ(WriteBlock(played), SignedSix);
    TPuzzle fresh;
    std::string error;
    ASSERT_TRUE(ReadGameID(WriteGameID(played), fresh, error)) << error;
    EXPECT_EQ(Dump(fresh), Dump(static_cast<const TPuzzle&>(g)));
}

TEST(PuzzleFormat, IsToldByTheContent)
{
    const std::string futo = WritePuzzle(TPuzzle {}, pfFuto);
    const struct
    {
        std::string bytes;
        TPuzzleFormat format;
    } cases[] = {
            {futo, pfFuto}, {"ftsk", pfFuto},  {SmallFour, pfBlock}, {"# a:b\n\n4:0,0,", pfGameID},
            {"", pfBlock},  {"Ftsk", pfBlock},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DetectFormat(c.bytes), c.format) << c.bytes;
}

// SmallFour with line `line` (from 1) replaced by `text`, or cut before it when `text` is null.
std::string SmallFourWith(int line, const char* text)
{
    std::istringstream in(SmallFour);
    std::string result;
    int number = 1;
    for (std::string l; std::getline(in, l); ++number) {
        if (number == line && !text)
            break;
        result += (number == line ? std::string(text) : l) + "\n";
    }
    return result;
}

// SmallFourID with cell `index` (from 0) replaced by `cell`.
std::string SmallFourIDWith(int index, const std::string& cell)
{
    std::vector<std::string> cells;
    std::istringstream in(std::string(SmallFourID).substr(2));
    for (std::string c; std::getline(in, c, ',');)
        cells.push_back(c);
    cells.at(std::size_t(index)) = cell;
    std::string id = "4:";
    for (const std::string& c : cells)
        id += c + ",";
    return id;
}

std::string Futo(int size)
{
    std::string bytes = WritePuzzle(TPuzzle {}, pfFuto);
    bytes[4] = char(size);
    return bytes;
}

struct BadText
{
    std::string text;
    std::string error;
};

const BadText badTexts[] = {
        // Blocks.
        {"", "line 1: expected the size 4..9, found the end of the text"},
        {"# nothing\n\n", "line 3: expected the size 4..9, found the end of the text"},
        {"3\n000\n", "line 1: expected the size 4..9, found \"3\""},
        {"# c\n\n10\n", "line 3: expected the size 4..9, found \"10\""},
        {"\x01\x02 junk\xff", "line 1: expected the size 4..9, found \"?? junk?\""},
        {"5\n00000\n12a45\n", "line 3: expected 5 digits 0..5, found \"12a45\""},
        {SmallFourWith(2, "1005"), "line 2: expected 4 digits 0..4, found \"1005\""},
        {SmallFourWith(3, "000"), "line 3: expected 4 digits 0..4, found \"000\""},
        {SmallFourWith(4, ""), "line 4: expected 4 digits 0..4, found an empty line"},
        {SmallFourWith(6, "..v"), "line 6: expected 3 signs of . < >, found \"..v\""},
        {SmallFourWith(9, "...."), "line 9: expected 3 signs of . < >, found \"....\""},
        {SmallFourWith(10, "<..."), "line 10: expected 4 signs of . ^ v, found \"<...\""},
        {SmallFourWith(12, nullptr),
         "line 12: expected 4 signs of . ^ v, found the end of the text"},
        {SmallFourWith(3, "0220"), "line 3: expected each number once in row B, found 2 twice"},
        {SmallFourWith(5, "1000"), "line 5: expected each number once in column 1, found 1 twice"},
        {std::string(SmallFour) + "\n" + SmallFour,
         "line 14: expected the end of the puzzle, found \"4\""},
        // Game IDs.
        {"4:", "line 1: expected 16 cells, found 0"},
        {"4:0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,", "line 1: expected 16 cells, found 15"},
        {std::string(SmallFourID) + ",", "line 1: expected 16 cells, found 17"},
        {"\n3:0,0,0,0,0,0,0,0,0,",
         "line 2: expected the size 4..9 and \":\", found \"3:0,0,0,0,0,0,0,0,0,\""},
        {"10:0", "line 1: expected the size 4..9 and \":\", found \"10:0\""},
        {SmallFourIDWith(0, "5"),
         "line 1, cell A1: expected a digit 0..4 and each of U R D L at most once, found \"5\""},
        {SmallFourIDWith(5, ""),
         "line 1, cell B2: expected a digit 0..4 and each of U R D L at most once, found \"\""},
        {SmallFourIDWith(5, "0RR"),
         "line 1, cell B2: expected a digit 0..4 and each of U R D L at most once, found \"0RR\""},
        {SmallFourIDWith(5, "0r"),
         "line 1, cell B2: expected a digit 0..4 and each of U R D L at most once, found \"0r\""},
        {SmallFourIDWith(2, "0U"), "line 1, cell A3: expected no U in the top row, found \"0U\""},
        {SmallFourIDWith(7, "0R"),
         "line 1, cell B4: expected no R in the last column, found \"0R\""},
        {SmallFourIDWith(14, "0D"),
         "line 1, cell D3: expected no D in the bottom row, found \"0D\""},
        {SmallFourIDWith(8, "0L"),
         "line 1, cell C1: expected no L in the first column, found \"0L\""},
        {SmallFourIDWith(0, "1R"),
         "line 1, cell A2: expected no L as A1 is greater already, found \"0DL\""},
        {SmallFourIDWith(5, "0U"),
         "line 1, cell B2: expected no U as A2 is greater already, found \"0U\""},
        {SmallFourIDWith(4, "1"),
         "line 1, cell B1: expected each number once in column 1, found 1 twice"},
        {"# id\n" + std::string(SmallFourID) + "\n" + SmallFourID,
         "line 3: expected the end of the puzzle, found "
         "\"4:1,0DL,0,0,0,0,0,0,0,0,3R,0,0U,0,0,0,\""},
        // .futo files.
        {"ftsk\x05", "expected a puzzle file of 332 bytes, found 5"},
        {Futo(12), "expected a puzzle file, found a damaged one (size 12)"},
};

TEST(BadText, IsRefusedWithALineNamingTheFaultAndChangesNothing)
{
    TReadPuzzle before;
    std::string name;
    std::string error;
    ASSERT_TRUE(ReadBlock(SmallFour, before.puzzle, name, error));
    before.name = "before";
    before.hintcount = 9;
    before.format = pfGameID;
    for (const BadText& bad : badTexts) {
        SCOPED_TRACE(bad.text);
        TReadPuzzle read = before;
        error.clear();
        EXPECT_FALSE(ReadPuzzle(bad.text, read, error));
        EXPECT_EQ(error, bad.error);
        EXPECT_EQ(Dump(read.puzzle), Dump(before.puzzle));
        EXPECT_EQ(read.name, "before");
        EXPECT_EQ(read.hintcount, 9);
    }
}

} // namespace
} // namespace iotest
