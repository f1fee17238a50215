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
int At(int col, int row) { return CellWordIndex(col, row, 6); }

struct Patch
{
    const char* what;
    std::function<void(Bytes&)> apply;
    const char* fault; // as the trace line names it; empty for a file that loads
};

std::function<void(Bytes&)> SizeByte(std::uint8_t size)
{
    return [size](Bytes& b) { b[4] = size; };
}

std::function<void(Bytes&)> CellWord(int col, int row, std::uint32_t word)
{
    return [=](Bytes& b) { SetWord(b, At(col, row), word); };
}

std::function<void(Bytes&)> OrCellWord(int col, int row, std::uint32_t bits)
{
    return [=](Bytes& b) { SetWord(b, At(col, row), Word(b, At(col, row)) | bits); };
}

const Patch damages[] = {
        {"size 3", SizeByte(3), "size 3"},
        {"size 10", SizeByte(10), "size 10"},
        {"size 0", SizeByte(0), "size 0"},
        {"size 255", SizeByte(255), "size 255"},
        {"neither empty nor a number", CellWord(1, 1, 0x1000'0000), "number at column 1, row 1"},
        {"two numbers", CellWord(2, 1, 0x1000'0006), "number at column 2, row 1"},
        {"empty and a number", CellWord(3, 1, 0x1000'0003), "number at column 3, row 1"},
        {"number 7 in a 6 x 6", CellWord(4, 1, 0x1000'0080), "number at column 4, row 1"},
        {"top bit of the number field", CellWord(5, 1, 0x1000'0800), "number at column 5, row 1"},
        {"option 0", CellWord(1, 2, 0x1000'3001), "options at column 1, row 2"},
        {"option 7 in a 6 x 6", CellWord(2, 2, 0x1008'0001), "options at column 2, row 2"},
        {"top bit of the options field", CellWord(3, 2, 0x1080'0001), "options at column 3, row 2"},
        {"origin 3", CellWord(4, 2, 0x3000'0001), "origin at column 4, row 2"},
        {"sign value 3 to the right", CellWord(1, 3, 0x1300'0001),
         "sign to the right at column 1, row 3"},
        {"sign value 3 below", CellWord(2, 3, 0x1C00'0001), "sign below at column 2, row 3"},
        {"sign to the right of the last column", OrCellWord(6, 1, 1u << 24),
         "sign to the right at column 6, row 1"},
        {"sign below the last row", OrCellWord(1, 6, 2u << 26), "sign below at column 1, row 6"},
        {"the last cell", CellWord(6, 6, 0x3000'0001), "origin at column 6, row 6"},
};

const Patch tolerated[] = {
        {"bytes 6 and 7", [](Bytes& b) { b[6] = 0xFF, b[7] = 0xFF; }, ""},
        {"top two bits of a cell word", OrCellWord(2, 2, 0xC000'0000), ""},
        {"words after the grid",
         [](Bytes& b) {
             for (int w = At(6, 6) + 1; w < 83; ++w)
                 SetWord(b, w, ~0u);
         },
         ""},
        {"a number that kept its options, as the solver's do", OrCellWord(3, 2, 0x2'2000), ""},
        {"hint count 255", [](Bytes& b) { b[5] = 255; }, ""},
        {"a sign to the left of the last column", CellWord(5, 6, 0x1200'0001), ""},
};

class DamagedFile : public IoTest
{
protected:
    DamagedFile()
    {
        EnterPlayedPuzzle(SignedSix);
        good = SavedBytes();
    }

    Bytes good;
};

TEST_F(DamagedFile, IsRefusedAndChangesNothing)
{
    for (const Patch& damage : damages) {
        SCOPED_TRACE(damage.what);
        Bytes bytes = good;
        damage.apply(bytes);
        EnterOtherPuzzle();
        const std::string before = ModelDump(g);
        std::string name;

        EXPECT_EQ(OpenBytes(bytes, name), ldDamaged);

        EXPECT_EQ(OpenResultText(ldDamaged, name), "damaged puzzle file");
        EXPECT_EQ(ModelDump(g), before);
        EXPECT_THAT(view.traces,
                    ElementsAre("file successfully read", "filename = test",
                                std::string("file data damaged: ") + damage.fault));
        EXPECT_EQ(view.Count("ShowMessage") + view.Count("PressModeButton")
                          + view.Count("SizeBoard"),
                  0);
    }
}

TEST_F(DamagedFile, FieldsThatAreNotReadOrThatCannotMisleadAreAccepted)
{
    for (const Patch& change : tolerated) {
        SCOPED_TRACE(change.what);
        Bytes bytes = good;
        change.apply(bytes);
        EnterOtherPuzzle();
        std::string name;

        EXPECT_EQ(OpenBytes(bytes, name), ldLoaded);
        EXPECT_EQ(g.gamesize, 6);
        EXPECT_EQ(g.gamemode, gmPlay);
    }
}

} // namespace
} // namespace iotest
