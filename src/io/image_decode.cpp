#include "io/image_decode.h"

#include "io/file_results.h"
#include "io/puzzle_image.h"

#include <bit>
#include <string>
#include <string_view>

namespace {

constexpr TMask EmptyNr = 1;

// The numbers 1..size.
TMask NumbersUpTo(int size) { return TMask((1u << (size + 1)) - 2); }

bool IsIdentification(std::uint32_t word)
{
    for (std::size_t i = 0; i < fileID.size(); ++i)
        if (char(word >> (8 * i) & 0xFF) != fileID[i])
            return false;
    return true;
}

// Each field of a cell word against what the program can write. Everything past these checks
// is safe to index by: a number or option names a column or row value 1..size, a sign points
// at a cell inside the grid.
struct CellCheck
{
    std::string_view field;
    bool (*sound)(const TCell& cell, int col, int row, int size);
};

constexpr CellCheck cellChecks[] = {
        {"number",
         [](const TCell& cell, int, int, int size) {
             return cell.nr == EmptyNr
                     || (std::has_single_bit(cell.nr) && (cell.nr & NumbersUpTo(size)) != 0);
         }},
        {"options",
         [](const TCell& cell, int, int, int size) {
             return (cell.options & ~NumbersUpTo(size)) == 0;
         }},
        {"origin", [](const TCell& cell, int, int, int) { return cell.origin <= ogSolver; }},
        {"sign to the right",
         [](const TCell& cell, int col, int, int size) {
             return cell.hsign <= sgGreater && (cell.hsign == sgNone || col < size);
         }},
        {"sign below",
         [](const TCell& cell, int, int row, int size) {
             return cell.vsign <= sgGreater && (cell.vsign == sgNone || row < size);
         }},
};

std::string Where(int col, int row)
{
    return "column " + std::to_string(col) + ", row " + std::to_string(row);
}

} // namespace

std::uint8_t DecodeFileBuffer(const TFileBuffer& filebuffer, TFilePuzzle& puzzle,
                              std::string& fault)
{
    if (!IsIdentification(filebuffer[0]))
        return ldWrongID;

    puzzle.size = std::uint8_t(filebuffer[1] & 0xFF);
    puzzle.hintcount = std::uint8_t(filebuffer[1] >> 8 & 0xFF);
    if (puzzle.size < MinGameSize || puzzle.size > MaxGameSize) {
        fault = "size " + std::to_string(puzzle.size);
        return ldDamaged;
    }

    for (int row = 1; row <= puzzle.size; ++row)
        for (int col = 1; col <= puzzle.size; ++col) {
            const TCell cell =
                    UnpackCell(filebuffer[std::size_t(CellWordIndex(col, row, puzzle.size))]);
            for (const CellCheck& check : cellChecks)
                if (!check.sound(cell, col, row, puzzle.size)) {
                    fault = std::string(check.field) + " at " + Where(col, row);
                    return ldDamaged;
                }
            puzzle.cells[col][row] = cell;
        }
    return ldLoaded;
}
