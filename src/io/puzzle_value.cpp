#include "io/puzzle_value.h"

#include <bit>

namespace {

constexpr TMask EmptyNr = 1;

std::uint8_t Opposite(std::uint8_t sign)
{
    return sign == sgLess ? sgGreater : sign == sgGreater ? sgLess : sgNone;
}

// Of the two cells, the one above or to the left stores the sign between them, as it sees it.
bool StoredByNeighbour(int dcol, int drow) { return dcol < 0 || drow < 0; }

template<class Puzzle>
auto* SignField(Puzzle& puzzle, int col, int row, int dcol, int drow)
{
    const bool neighbour = StoredByNeighbour(dcol, drow);
    auto& holder = puzzle.game[neighbour ? col + dcol : col][neighbour ? row + drow : row];
    return dcol != 0 ? &holder.hsign : &holder.vsign;
}

} // namespace

std::optional<TRepeat> FindRepeat(const TPuzzle& puzzle)
{
    TMask colSeen[MaxGameSize + 1] = {};
    TMask rowSeen[MaxGameSize + 1] = {};
    for (int row = 1; row <= puzzle.gamesize; ++row)
        for (int col = 1; col <= puzzle.gamesize; ++col) {
            const TMask nr = puzzle.game[col][row].nr;
            if (nr <= EmptyNr)
                continue;
            const int number = std::countr_zero(nr);
            if (rowSeen[row] & nr)
                return TRepeat {col, row, number, true};
            if (colSeen[col] & nr)
                return TRepeat {col, row, number, false};
            rowSeen[row] |= nr;
            colSeen[col] |= nr;
        }
    return std::nullopt;
}

std::string RepeatLine(const TRepeat& repeat)
{
    return repeat.inRow ? "row " + std::string(1, char('A' + repeat.row - 1))
                        : "column " + std::to_string(repeat.col);
}

int GivenNumber(const TCell& cell)
{
    return cell.origin == ogGiven && cell.nr > EmptyNr ? std::countr_zero(cell.nr) : 0;
}

std::uint8_t SignTowards(const TPuzzle& puzzle, int col, int row, int dcol, int drow)
{
    const std::uint8_t sign = *SignField(puzzle, col, row, dcol, drow);
    return StoredByNeighbour(dcol, drow) ? Opposite(sign) : sign;
}

void SetSignTowards(TPuzzle& puzzle, int col, int row, int dcol, int drow, std::uint8_t sign)
{
    *SignField(puzzle, col, row, dcol, drow) =
            StoredByNeighbour(dcol, drow) ? Opposite(sign) : sign;
}
