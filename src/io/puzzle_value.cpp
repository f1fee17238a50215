/*
 * Finds numbers repeated in a line and reads or sets the sign between two neighbouring cells. A
 * sign is stored once, in the left or upper cell of the pair and from that cell's point of view.
 * signTowards and setSignTowards share signField for the place and opposite for the point of view,
 * so either cell of a pair can be asked and both answers agree.
 */
#include "io/puzzle_value.h"

#include "model/cell_name.h"

#include <bit>

namespace {

Sign opposite(Sign sign)
{
    return sign == Sign::Less ? Sign::Greater : sign == Sign::Greater ? Sign::Less : Sign::None;
}

// Of the two cells, the one above or to the left stores the sign between them, as it sees it.
bool storedByNeighbour(int dcol, int drow) { return dcol < 0 || drow < 0; }

// Returns a pointer to const for a const puzzle, so one function serves reading and writing. From
// (3, 2) a step left (-1, 0) leads to rightSign of (2, 2), a step down (0, 1) to belowSign of (3,
// 2) itself.
template<class AnyPuzzle>
auto* signField(AnyPuzzle& puzzle, int col, int row, int dcol, int drow)
{
    const bool neighbour = storedByNeighbour(dcol, drow);
    auto& holder = puzzle.cells[neighbour ? col + dcol : col][neighbour ? row + drow : row];
    return dcol != 0 ? &holder.rightSign : &holder.belowSign;
}

} // namespace

std::optional<Repeat> findRepeat(const Puzzle& puzzle)
{
    NumberSet colSeen[MaxGameSize + 1] = {};
    NumberSet rowSeen[MaxGameSize + 1] = {};
    for (int row = 1; row <= puzzle.size; ++row)
        for (int col = 1; col <= puzzle.size; ++col) {
            const Cell& cell = puzzle.cells[col][row];
            if (!cell.holdsNumber())
                continue;
            // A placed number is a set with a single bit: 3 is stored as 8, whose three trailing
            // zeros give 3 back.
            const int number = std::countr_zero(cell.number);
            // The row is tested first, so a number repeated in both lines is reported for its row.
            // The cell joins the seen sets after both tests, or it would match itself.
            if (rowSeen[row] & cell.number)
                return Repeat {col, row, number, true};
            if (colSeen[col] & cell.number)
                return Repeat {col, row, number, false};
            rowSeen[row] |= cell.number;
            colSeen[col] |= cell.number;
        }
    return std::nullopt;
}

std::string repeatLine(const Repeat& repeat)
{
    return repeat.inRow ? "row " + std::string(1, rowLetter(repeat.row))
                        : "column " + std::to_string(repeat.col);
}

int givenNumber(const Cell& cell)
{
    return cell.origin == Origin::Given && cell.holdsNumber() ? std::countr_zero(cell.number) : 0;
}

Sign signTowards(const Puzzle& puzzle, int col, int row, int dcol, int drow)
{
    const Sign sign = *signField(puzzle, col, row, dcol, drow);
    return storedByNeighbour(dcol, drow) ? opposite(sign) : sign;
}

// Setting Greater from (3, 2) towards its left neighbour stores Less in (2, 2), which is how that
// cell sees it.
void setSignTowards(Puzzle& puzzle, int col, int row, int dcol, int drow, Sign sign)
{
    *signField(puzzle, col, row, dcol, drow) =
            storedByNeighbour(dcol, drow) ? opposite(sign) : sign;
}
