/*
 * Unpacks the words of a file image into a puzzle held aside. The identification is tested first,
 * then the size, then each cell against the table of checks, and the first failure ends the work.
 * The size has to be settled before the cells because it fixes where their words lie and which
 * numbers and signs are allowed. After Damaged the puzzle may be partly filled, so it is to be
 * used only after Loaded.
 */
#include "io/image_decode.h"

#include "io/file_results.h"
#include "io/puzzle_image.h"

#include <bit>
#include <string>
#include <string_view>

namespace {

// The numbers 1..size.
NumberSet numbersUpTo(int size) { return NumberSet((1u << (size + 1)) - 2); }

bool isIdentification(std::uint32_t word)
{
    // The first character is compared with the lowest eight bits of the word, the second with the
    // next eight.
    for (std::size_t i = 0; i < FileId.size(); ++i)
        if (char(word >> (8 * i) & 0xFF) != FileId[i])
            return false;
    return true;
}

// Each field of a cell word against what the program can write. Everything past these checks
// is safe to index by: a number or option names a column or row value 1..size, a sign points
// at a cell inside the grid.
struct CellCheck
{
    std::string_view field;
    bool (*sound)(const Cell& cell, int col, int row, int size);
};

constexpr CellCheck cellChecks[] = {
        {"number",
         [](const Cell& cell, int, int, int size) {
             // For size 4 numbersUpTo gives 32 - 2 = 30, bits 1 to 4. A set of two numbers fails
             // the single-bit test, and bit 0 alone fails the mask.
             return cell.number == NoNumber
                     || (std::has_single_bit(cell.number)
                         && (cell.number & numbersUpTo(size)) != 0);
         }},
        {"options",
         [](const Cell& cell, int, int, int size) {
             return (cell.options & ~numbersUpTo(size)) == 0;
         }},
        {"origin", [](const Cell& cell, int, int, int) { return cell.origin <= Origin::Solver; }},
        {"sign to the right",
         [](const Cell& cell, int col, int, int size) {
             // In the last column only Sign::None passes, since there is no cell to the right.
             return cell.rightSign <= Sign::Greater && (cell.rightSign == Sign::None || col < size);
         }},
        {"sign below",
         [](const Cell& cell, int, int row, int size) {
             return cell.belowSign <= Sign::Greater && (cell.belowSign == Sign::None || row < size);
         }},
};

std::string where(int col, int row)
{
    return "column " + std::to_string(col) + ", row " + std::to_string(row);
}

} // namespace

OpenResult decodeFileImage(const FileImage& image, FilePuzzle& puzzle, std::string& fault)
{
    if (!isIdentification(image[0]))
        return OpenResult::WrongId;

    // The low byte is the size and the next one the hint count: 0x0305 means size 5 and 3 hints.
    puzzle.size = std::uint8_t(image[1] & 0xFF);
    puzzle.hintCount = std::uint8_t(image[1] >> 8 & 0xFF);
    if (puzzle.size < MinGameSize || puzzle.size > MaxGameSize) {
        fault = "size " + std::to_string(puzzle.size);
        return OpenResult::Damaged;
    }

    for (int row = 1; row <= puzzle.size; ++row)
        for (int col = 1; col <= puzzle.size; ++col) {
            const Cell cell = unpackCell(image[std::size_t(cellWordIndex(col, row, puzzle.size))]);
            for (const CellCheck& check : cellChecks)
                if (!check.sound(cell, col, row, puzzle.size)) {
                    fault = std::string(check.field) + " at " + where(col, row);
                    return OpenResult::Damaged;
                }
            puzzle.cells[col][row] = cell;
        }
    return OpenResult::Loaded;
}
