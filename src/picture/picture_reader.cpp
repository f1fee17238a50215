/*
 * Runs the whole read: bytes are decoded to grey, the grid is found and straightened, and each
 * cell and sign place is read into a puzzle with a confidence beside it. Confidences are scaled by
 * how much of the grid was found, then capped where the pieces contradict each other. The steps
 * that can fail come before the caller's reading is assigned, so a failure leaves it untouched.
 */
#include "picture/picture_reader.h"

#include "io/read_file.h"
#include "model/cell_name.h"
#include "model/grid.h"
#include "picture/board_picture.h"
#include "picture/grid_finder.h"
#include "picture/picture_decode.h"
#include "picture/picture_header.h"
#include "picture/place_reader.h"

#include <algorithm>

namespace {

// A read that breaks the rules is not sure, however clear each piece looked: at most this.
constexpr float Contradicted = 0.3f;

// Digit n becomes bit n, so 3 gives 8. Single bits sort as their digits do, which the sign check
// below uses.
NumberSet bit(int digit) { return NumberSet(1u << digit); }

// Caps the confidence of givens that repeat in a line, and of signs that the givens on both
// sides break, with their cells: one of them was misread.
void doubtContradictions(PictureReading& reading)
{
    const Puzzle& p = reading.puzzle;
    // Zero stands for a cell without a given, so the checks below can test it as false.
    const auto given = [&](int col, int row) {
        const Cell& cell = p.cells[col][row];
        return cell.holdsNumber() ? cell.number : NumberSet(0);
    };
    const auto doubt = [](float& confidence) { confidence = std::min(confidence, Contradicted); };
    // c starts after b, so each pair in a line is compared once; of three equal digits, all three
    // are doubted. The test for a given comes first, since two empty cells would also compare
    // equal.
    for (int a = 1; a <= p.size; ++a)
        for (int b = 1; b <= p.size; ++b)
            for (int c = b + 1; c <= p.size; ++c) {
                if (given(a, b) && given(a, b) == given(a, c)) // in column a
                    doubt(reading.cell[a][b]), doubt(reading.cell[a][c]);
                if (given(b, a) && given(b, a) == given(c, a)) // in row a
                    doubt(reading.cell[b][a]), doubt(reading.cell[c][a]);
            }
    for (int col = 1; col <= p.size; ++col)
        for (int row = 1; row <= p.size; ++row) {
            const Cell& cell = p.cells[col][row];
            // Less must go with own < other, and Greater with its opposite. Less between 4 and 2
            // compares 16 < 4, false, so it is broken. Equal givens beside Greater pass here, but
            // the repeat check above has already doubted both cells.
            const auto broken = [&](Sign sign, NumberSet other) {
                const NumberSet own = given(col, row);
                return sign != Sign::None && own && other && (sign == Sign::Less) != (own < other);
            };
            // The size test comes first, as the last column has no right neighbour to look up.
            if (col < p.size && broken(cell.rightSign, given(col + 1, row)))
                doubt(reading.rightSign[col][row]), doubt(reading.cell[col][row]),
                        doubt(reading.cell[col + 1][row]);
            if (row < p.size && broken(cell.belowSign, given(col, row + 1)))
                doubt(reading.belowSign[col][row]), doubt(reading.cell[col][row]),
                        doubt(reading.cell[col][row + 1]);
        }
}

PictureReading readBoard(const BoardPicture& board, double gridShare)
{
    PictureReading reading;
    // A reference into the result, so the puzzle is filled in place.
    Puzzle& puzzle = reading.puzzle;
    puzzle = emptyPuzzle(std::uint8_t(board.size));
    // Cells that the grid finder did not see make the whole read less sure: with a fifth of
    // them missing it is still sure, with three fifths every place is uncertain.
    const double trust = std::clamp(gridShare / 0.8, 0.0, 1.0);
    for (int col = 1; col <= board.size; ++col)
        for (int row = 1; row <= board.size; ++row) {
            // The board counts columns and rows from 0, the puzzle from 1. With a grid share of
            // 0.6, trust is 0.75, and a confidence of 0.6 drops to 0.45, below UncertainBelow.
            const CellRead read = readCell(board, col - 1, row - 1);
            Cell& cell = puzzle.cells[col][row];
            // Digit 0 means no given was read. A digit above the size also leaves the cell empty,
            // but with confidence 0, so the player is told to look at it.
            if (read.digit > 0 && read.digit <= board.size) {
                cell.number = bit(read.digit);
                cell.origin = Origin::Given;
                cell.options = 0;
            }
            // A digit beyond the size is a misread.
            reading.cell[col][row] =
                    float(trust * (read.digit > board.size ? 0.0 : read.confidence));
            // Each sign belongs to the cell on its left or above it. The last column and row have
            // none; their confidences stay 0, and the uncertainty tests skip them by the size.
            if (col < board.size) {
                const SignRead sign = readSign(board, col - 1, row - 1, true);
                cell.rightSign = sign.sign;
                reading.rightSign[col][row] = float(trust * sign.confidence);
            }
            if (row < board.size) {
                const SignRead sign = readSign(board, col - 1, row - 1, false);
                cell.belowSign = sign.sign;
                reading.belowSign[col][row] = float(trust * sign.confidence);
            }
        }
    // Options depend on the givens in the whole row and column, so they wait until the loop has
    // placed them all.
    calcAllOptions(puzzle);
    // Last, because the loop above writes the confidences that this lowers. The digits and signs
    // themselves stay as read.
    doubtContradictions(reading);
    return reading;
}

} // namespace

std::vector<std::string> uncertainPlaces(const PictureReading& reading)
{
    std::vector<std::string> places;
    const int size = reading.puzzle.size;
    // Rows are the outer loop here, unlike in readBoard, to list places in reading order.
    for (int row = 1; row <= size; ++row)
        for (int col = 1; col <= size; ++col) {
            if (reading.cellUncertain(col, row))
                places.push_back(cellName(col, row));
            // False in the last column, so no name is built for a cell outside the grid.
            if (reading.rightSignUncertain(col, row))
                places.push_back(cellName(col, row) + "-" + cellName(col + 1, row));
            if (reading.belowSignUncertain(col, row))
                places.push_back(cellName(col, row) + "-" + cellName(col, row + 1));
        }
    return places;
}

bool isPicture(std::string_view bytes) { return pictureKindOf(bytes).has_value(); }

bool readPicture(std::string_view bytes, std::string_view name, PictureReading& reading,
                 std::string& error)
{
    // Tested before decoding, which also keeps the byte count within the int that decodePicture
    // needs.
    if (bytes.size() > MaxPictureBytes) {
        error = std::string(name) + " is larger than the "
                + std::to_string(MaxPictureBytes / (1024 * 1024)) + " MiB a picture may have";
        return false;
    }
    const DecodedPicture decoded = decodePicture(bytes);
    // An empty matrix is the sign of failure; decoded.error then completes the sentence that the
    // name begins.
    if (decoded.grey.empty()) {
        error = std::string(name) + " " + decoded.error;
        return false;
    }
    const auto grid = findGrid(decoded.grey);
    if (!grid) {
        error = "no grid found in " + std::string(name);
        return false;
    }
    // The first write to the caller's reading, after the last step that can return false.
    reading = readBoard(straightened(decoded.grey, *grid), grid->share);
    return true;
}

bool readPictureFile(const std::string& path, PictureReading& reading, std::string& error)
{
    const FileStart start = readFileStart(path, MaxPictureBytes, false);
    if (!start.error.empty()) {
        error = path + ": cannot read it: " + start.error;
        return false;
    }
    // The path serves as the name in messages, and start outlives the call, which works on a view
    // of its bytes.
    return readPicture(start.bytes, path, reading, error);
}
