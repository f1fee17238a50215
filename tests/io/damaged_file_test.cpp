// Files the program could never have written: refused before anything changes, so that no
// later step reads outside the grid or a table. And the fields that are not read stay free.

#include "io_fixture.h"

#include "io/file_results.h"
#include "io/puzzle_file.h"
#include "io/puzzle_image.h"
#include "model/game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace iotest {
namespace {

using ::testing::ElementsAre;

// The fixture's files are 6 x 6.
int at(int col, int row) { return cellWordIndex(col, row, 6); }

// One change to the bytes of a good file, with the outcome expected of it. Each is applied to a
// fresh copy, so the cases do not add up.
struct Patch
{
    const char* what;
    std::function<void(Bytes&)> apply;
    const char* fault; // as the trace line names it; empty for a file that loads
};

// Byte 4 holds the grid size, right after the four letters that open the file.
std::function<void(Bytes&)> sizeByte(std::uint8_t size)
{
    return [size](Bytes& b) { b[4] = size; };
}

// Replaces the whole word, so the fault does not depend on what the played puzzle had in that
// cell. The captures are copies because the function is called long after these parameters are
// gone.
std::function<void(Bytes&)> cellWord(int col, int row, std::uint32_t word)
{
    return [=](Bytes& b) { setWord(b, at(col, row), word); };
}

// Adds bits and keeps the rest of the cell as saved. The parameter is not called word, as it is
// above, because that would hide the function word() needed here.
std::function<void(Bytes&)> orCellWord(int col, int row, std::uint32_t bits)
{
    return [=](Bytes& b) { setWord(b, at(col, row), word(b, at(col, row)) | bits); };
}

// In a cell word, bits 0 to 11 hold the number, 12 to 23 the options, 24 and 25 the sign to the
// right, 26 and 27 the sign below, 28 and 29 the origin. Number n is bit n of its field and bit 0
// of the number field means empty, so 0x1000'0080 is a player's 7, too high for a 6 x 6. Likewise
// 0x1000'3001 is an empty cell with options 0 and 1.
const Patch damages[] = {
        {"size 3", sizeByte(3), "size 3"},
        {"size 10", sizeByte(10), "size 10"},
        {"size 0", sizeByte(0), "size 0"},
        {"size 255", sizeByte(255), "size 255"},
        {"neither empty nor a number", cellWord(1, 1, 0x1000'0000), "number at column 1, row 1"},
        {"two numbers", cellWord(2, 1, 0x1000'0006), "number at column 2, row 1"},
        {"empty and a number", cellWord(3, 1, 0x1000'0003), "number at column 3, row 1"},
        {"number 7 in a 6 x 6", cellWord(4, 1, 0x1000'0080), "number at column 4, row 1"},
        {"top bit of the number field", cellWord(5, 1, 0x1000'0800), "number at column 5, row 1"},
        {"option 0", cellWord(1, 2, 0x1000'3001), "options at column 1, row 2"},
        {"option 7 in a 6 x 6", cellWord(2, 2, 0x1008'0001), "options at column 2, row 2"},
        {"top bit of the options field", cellWord(3, 2, 0x1080'0001), "options at column 3, row 2"},
        {"origin 3", cellWord(4, 2, 0x3000'0001), "origin at column 4, row 2"},
        {"sign value 3 to the right", cellWord(1, 3, 0x1300'0001),
         "sign to the right at column 1, row 3"},
        {"sign value 3 below", cellWord(2, 3, 0x1C00'0001), "sign below at column 2, row 3"},
        {"sign to the right of the last column", orCellWord(6, 1, 1u << 24),
         "sign to the right at column 6, row 1"},
        {"sign below the last row", orCellWord(1, 6, 2u << 26), "sign below at column 1, row 6"},
        {"the last cell", cellWord(6, 6, 0x3000'0001), "origin at column 6, row 6"},
};

// The counterpart of the table above: odd values that must still load, so that a stricter check
// does not turn away usable files. The added 0x2'2000, for example, is options 1 and 5.
const Patch tolerated[] = {
        {"bytes 6 and 7", [](Bytes& b) { b[6] = 0xFF, b[7] = 0xFF; }, ""},
        {"top two bits of a cell word", orCellWord(2, 2, 0xC000'0000), ""},
        {"words after the grid",
         [](Bytes& b) {
             // A 6 x 6 grid ends at word 37, so this fills words 38 to 82, the rest of the file.
             for (int w = at(6, 6) + 1; w < 83; ++w)
                 setWord(b, w, ~0u);
         },
         ""},
        {"a number that kept its options, as the solver's do", orCellWord(3, 2, 0x2'2000), ""},
        {"hint count 255", [](Bytes& b) { b[5] = 255; }, ""},
        {"a sign to the left of the last column", cellWord(5, 6, 0x1200'0001), ""},
};

class DamagedFile : public IoTest
{
protected:
    // Saves a played 6 x 6 through the program itself, so each case starts from bytes that differ
    // from a real file only by its patch.
    DamagedFile()
    {
        enterPlayedPuzzle(SignedSix);
        good = savedBytes();
    }

    Bytes good;
};

TEST_F(DamagedFile, IsRefusedAndChangesNothing)
{
    for (const Patch& damage : damages) {
        SCOPED_TRACE(damage.what);
        Bytes bytes = good;
        damage.apply(bytes);
        // The model holds a 5 x 5 while the file holds a 6 x 6, so even a partly loaded file would
        // show in the dump.
        enterOtherPuzzle();
        const std::string before = modelDump(g);
        std::string name;

        EXPECT_EQ(openBytes(bytes, name), OpenResult::Damaged);

        EXPECT_EQ(openResultText(OpenResult::Damaged, name), "damaged puzzle file");
        EXPECT_EQ(modelDump(g), before);
        // The match is exact: the file is read and named first, then a single fault is reported.
        // openBytes clears earlier changes, so nothing else can be in the trace.
        EXPECT_THAT(g.changes.trace,
                    ElementsAre("file successfully read", "filename = test",
                                std::string("file data damaged: ") + damage.fault));
        EXPECT_TRUE(showsNothing(g.changes));
    }
}

TEST_F(DamagedFile, FieldsThatAreNotReadOrThatCannotMisleadAreAccepted)
{
    for (const Patch& change : tolerated) {
        SCOPED_TRACE(change.what);
        Bytes bytes = good;
        change.apply(bytes);
        enterOtherPuzzle();
        std::string name;

        EXPECT_EQ(openBytes(bytes, name), OpenResult::Loaded);
        // The model held a 5 x 5 before, so size 6 shows that the file's grid took its place.
        EXPECT_EQ(g.puzzle.size, 6);
        EXPECT_EQ(g.play.mode, GameMode::Play);
    }
}

} // namespace
} // namespace iotest
