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
std::string dump(const Puzzle& puzzle)
{
    // Two puzzles count as equal in these tests when their dumps match. Indices start at 1 and
    // cells are addressed column first; at the end of a line r serves as a column number for
    // colFree and as a row number for rowFree.
    std::ostringstream text;
    const int n = puzzle.size;
    text << std::hex << "size " << n << " full " << puzzle.allNumbers << "\n";
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            const Cell& cell = puzzle.cells[c][r];
            text << "[" << cell.number << " " << cell.options << " o" << int(cell.origin) << " h"
                 << int(cell.rightSign) << " v" << int(cell.belowSign) << "]";
        }
        text << " free " << puzzle.colFree[r] << "/" << puzzle.rowFree[r] << "\n";
    }
    return text.str();
}

std::string blockText(const TextPuzzle& p)
{
    // The order is that of the block format: name, size, n rows of givens, n of right signs, n - 1
    // of below signs, so 12 lines after the name for size 4. The round trip compares this with the
    // written block byte for byte, so spacing and line ends matter.
    std::string text = "# " + p.name + "\n" + std::to_string(p.size) + "\n";
    for (const auto* lines : {&p.givens, &p.rightSigns, &p.belowSigns})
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
        for (const TextPuzzle& p : loadPuzzles(set)) {
            SCOPED_TRACE(p.name);
            enterPuzzle(g, p);
            const std::string expected = dump(g.puzzle);
            const std::string text = blockText(p);

            ReadPuzzle read;
            std::string error;
            ASSERT_TRUE(readPuzzle(text, read, error)) << error;
            EXPECT_EQ(read.format, PuzzleFormat::Block);
            EXPECT_EQ(read.name, p.name);
            ASSERT_EQ(dump(read.puzzle), expected);
            EXPECT_EQ(writePuzzle(read.puzzle, PuzzleFormat::Block, 0, read.name), text);

            const std::string id = writePuzzle(read.puzzle, PuzzleFormat::GameId);
            ASSERT_TRUE(id.ends_with(",\n")) << id;
            // A game ID reads the same with and without its last comma and newline, the two
            // characters cut off here.
            for (const std::string& form : {id, id.substr(0, id.size() - 2)}) {
                ReadPuzzle fromID;
                ASSERT_TRUE(readPuzzle(form, fromID, error)) << error;
                EXPECT_EQ(fromID.format, PuzzleFormat::GameId);
                EXPECT_EQ(dump(fromID.puzzle), expected) << form;
            }

            const std::string futo = writePuzzle(read.puzzle, PuzzleFormat::Futo, 7);
            ASSERT_EQ(futo.size(), FileBytes);
            ReadPuzzle fromFile;
            ASSERT_TRUE(readPuzzle(futo, fromFile, error)) << error;
            EXPECT_EQ(fromFile.format, PuzzleFormat::Futo);
            EXPECT_EQ(fromFile.hintCount, 7);
            EXPECT_EQ(dump(fromFile.puzzle), expected);
            ++puzzles;
        }
    // Keeps the test from passing on sets that were not found or came in short.
    EXPECT_EQ(puzzles, 129);
}

TEST_F(TextFormats, GameIDNamesTheNeighboursACellIsGreaterThan)
{
    Puzzle block;
    std::string name = "stale";
    std::string error;
    ASSERT_TRUE(readBlock(SmallFour, block, name, error)) << error;
    // SmallFour has no comment line, so the old name is emptied, not left as it was.
    EXPECT_EQ(name, "");
    // By hand: the right signs "<.." of row A say A1 < A2 and the below signs ".v.." say A2 > B2,
    // so A2 becomes 0DL. In row C "..>" gives the 3 in C3 its R, and the last line "^..." makes D1
    // greater than C1, hence 0U.
    EXPECT_EQ(writeGameID(block), SmallFourID);

    // Letters in any order, the list with or without its last comma, blanks and comments
    // around the line.
    for (const char* id : {"4:1,0LD,0,0,0,0,0,0,0,0,3R,0,0U,0,0,0",
                           "# from a page\n\n  4:1,0DL,0,0,0,0,0,0,0,0,3R,0,0U,0,0,0,\r\n\n"}) {
        Puzzle read;
        ASSERT_TRUE(readGameID(id, read, error)) << error;
        EXPECT_EQ(dump(read), dump(block)) << id;
    }
}

TEST_F(TextFormats, ABlockMayHaveCommentsCarriageReturnsAndIndentedLines)
{
    const std::string messy = "# first\n# the name\n\n 4\r\n1000\r\n0000\n# inside\n0030\n0000\n"
                              "\t<..\n...\n..>\n...\n.v..\n....\n^...  \n\n# after\n\n";
    Puzzle clean;
    Puzzle read;
    std::string name;
    std::string error;
    ASSERT_TRUE(readBlock(SmallFour, clean, name, error));
    ASSERT_TRUE(readBlock(messy, read, name, error)) << error;
    EXPECT_EQ(dump(read), dump(clean));
    // Of the two comments before the size the last one gives the name; those inside and after the
    // puzzle do not.
    EXPECT_EQ(name, "the name");
    // Writing returns the text to its normal form: of all the clutter only the name is kept.
    EXPECT_EQ(writeBlock(read, name), "# the name\n" + std::string(SmallFour));
}

TEST_F(TextFormats, OnlyGivensAreWritten)
{
    enterPlayedPuzzle(SignedSix);
    Puzzle played = g.puzzle;
    enterPuzzle(g, puzzleFromText(SignedSix));
    // If playing had left no trace in the puzzle, the checks below would prove nothing.
    EXPECT_NE(dump(played), dump(g.puzzle));
    EXPECT_EQ(writeBlock(played), SignedSix);
    Puzzle fresh;
    std::string error;
    // The player's entries are not in the ID, so reading it gives the puzzle as it was first
    // entered.
    ASSERT_TRUE(readGameID(writeGameID(played), fresh, error)) << error;
    EXPECT_EQ(dump(fresh), dump(g.puzzle));
}

TEST(PuzzleFormat, IsToldByTheContent)
{
    const std::string futo = writePuzzle(Puzzle {}, PuzzleFormat::Futo);
    // The four letters ftsk are enough for .futo, even with nothing behind them, and the case of
    // the f counts. The colon in the comment must not decide; the "4:" on the first real line
    // makes the game ID. The empty text and "Ftsk" go as blocks, so it is the block reader that
    // words the error for them.
    const struct
    {
        std::string bytes;
        PuzzleFormat format;
    } cases[] = {
            {futo, PuzzleFormat::Futo},       {"ftsk", PuzzleFormat::Futo},
            {SmallFour, PuzzleFormat::Block}, {"# a:b\n\n4:0,0,", PuzzleFormat::GameId},
            {"", PuzzleFormat::Block},        {"Ftsk", PuzzleFormat::Block},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detectFormat(c.bytes), c.format) << c.bytes;
}

// SmallFour with line `line` (from 1) replaced by `text`, or cut before it when `text` is null.
std::string smallFourWith(int line, const char* text)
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
std::string smallFourIDWith(int index, const std::string& cell)
{
    std::vector<std::string> cells;
    // Skips the "4:". The list ends in a comma, after which getline finds nothing more, so there
    // are 16 cells and no empty 17th.
    std::istringstream in(std::string(SmallFourID).substr(2));
    for (std::string c; std::getline(in, c, ',');)
        cells.push_back(c);
    // Cells run row by row: index 5 is 1 * 4 + 1, so B2, and 14 is 3 * 4 + 2, so D3. An index past
    // the list throws.
    cells.at(std::size_t(index)) = cell;
    std::string id = "4:";
    for (const std::string& c : cells)
        id += c + ",";
    return id;
}

// An otherwise whole file with another size in byte 4, right behind ftsk. Its length stays
// correct, so the reader gets past the length check and has to judge the size.
std::string futo(int size)
{
    std::string bytes = writePuzzle(Puzzle {}, PuzzleFormat::Futo);
    bytes[4] = char(size);
    return bytes;
}

// A text that must be refused and the whole message expected for it, compared word for word.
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
        {smallFourWith(2, "1005"), "line 2: expected 4 digits 0..4, found \"1005\""},
        {smallFourWith(3, "000"), "line 3: expected 4 digits 0..4, found \"000\""},
        {smallFourWith(4, ""), "line 4: expected 4 digits 0..4, found an empty line"},
        {smallFourWith(6, "..v"), "line 6: expected 3 signs of . < >, found \"..v\""},
        {smallFourWith(9, "...."), "line 9: expected 3 signs of . < >, found \"....\""},
        {smallFourWith(10, "<..."), "line 10: expected 4 signs of . ^ v, found \"<...\""},
        {smallFourWith(12, nullptr),
         "line 12: expected 4 signs of . ^ v, found the end of the text"},
        {smallFourWith(3, "0220"), "line 3: expected each number once in row B, found 2 twice"},
        {smallFourWith(5, "1000"), "line 5: expected each number once in column 1, found 1 twice"},
        {std::string(SmallFour) + "\n" + SmallFour,
         "line 14: expected the end of the puzzle, found \"4\""},
        // Game IDs.
        {"4:", "line 1: expected 16 cells, found 0"},
        {"4:0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,", "line 1: expected 16 cells, found 15"},
        {std::string(SmallFourID) + ",", "line 1: expected 16 cells, found 17"},
        {"\n3:0,0,0,0,0,0,0,0,0,",
         "line 2: expected the size 4..9 and \":\", found \"3:0,0,0,0,0,0,0,0,0,\""},
        {"10:0", "line 1: expected the size 4..9 and \":\", found \"10:0\""},
        {smallFourIDWith(0, "5"),
         "line 1, cell A1: expected a digit 0..4 and each of U R D L at most once, found \"5\""},
        {smallFourIDWith(5, ""),
         "line 1, cell B2: expected a digit 0..4 and each of U R D L at most once, found \"\""},
        {smallFourIDWith(5, "0RR"),
         "line 1, cell B2: expected a digit 0..4 and each of U R D L at most once, found \"0RR\""},
        {smallFourIDWith(5, "0r"),
         "line 1, cell B2: expected a digit 0..4 and each of U R D L at most once, found \"0r\""},
        {smallFourIDWith(2, "0U"), "line 1, cell A3: expected no U in the top row, found \"0U\""},
        {smallFourIDWith(7, "0R"),
         "line 1, cell B4: expected no R in the last column, found \"0R\""},
        {smallFourIDWith(14, "0D"),
         "line 1, cell D3: expected no D in the bottom row, found \"0D\""},
        {smallFourIDWith(8, "0L"),
         "line 1, cell C1: expected no L in the first column, found \"0L\""},
        {smallFourIDWith(0, "1R"),
         "line 1, cell A2: expected no L as A1 is greater already, found \"0DL\""},
        {smallFourIDWith(5, "0U"),
         "line 1, cell B2: expected no U as A2 is greater already, found \"0U\""},
        {smallFourIDWith(4, "1"),
         "line 1, cell B1: expected each number once in column 1, found 1 twice"},
        {"# id\n" + std::string(SmallFourID) + "\n" + SmallFourID,
         "line 3: expected the end of the puzzle, found "
         "\"4:1,0DL,0,0,0,0,0,0,0,0,3R,0,0U,0,0,0,\""},
        // .futo files.
        {"ftsk\x05", "expected a puzzle file of 332 bytes, found 5"},
        {futo(12), "expected a puzzle file, found a damaged one (size 12)"},
};

TEST(BadText, IsRefusedWithALineNamingTheFaultAndChangesNothing)
{
    // Filled with a real puzzle and telling values, so that a reader which stores part of its
    // result before it meets the fault is caught by the comparison.
    ReadPuzzle before;
    std::string name;
    std::string error;
    ASSERT_TRUE(readBlock(SmallFour, before.puzzle, name, error));
    before.name = "before";
    before.hintCount = 9;
    before.format = PuzzleFormat::GameId;
    for (const BadText& bad : badTexts) {
        SCOPED_TRACE(bad.text);
        // A new copy for each text, and an emptied error, so nothing left from the text before can
        // satisfy the checks.
        ReadPuzzle read = before;
        error.clear();
        EXPECT_FALSE(readPuzzle(bad.text, read, error));
        EXPECT_EQ(error, bad.error);
        EXPECT_EQ(dump(read.puzzle), dump(before.puzzle));
        EXPECT_EQ(read.name, "before");
        EXPECT_EQ(read.hintCount, 9);
    }
}

} // namespace
} // namespace iotest
