#include "model/moves.h"

#include "model/checks.h"
#include "model/game_view.h"
#include "model/grid.h"
#include "model/numbers.h"
#include "model/state.h"

namespace {

// The sign to store when `wanted` is asked for between candidates a and the neighbour's b:
// an impossible "<" falls back to ">", an impossible ">" to none.
std::uint8_t FittingSign(TMask a, TMask b, std::uint8_t wanted)
{
    if (wanted == sgLess) {
        if (a & BelowMax(b))
            return sgLess;
        wanted = sgGreater;
    }
    if (wanted == sgGreater)
        return (a & AboveMin(b)) ? sgGreater : sgNone;
    return sgNone;
}

// Empties every cell of the grid in use that `takeBack` selects, then recomputes free sets and
// options from what stays.
template<typename Select>
void TakeBackNumbers(Select takeBack)
{
    for (int c = 1; c <= gamesize; ++c)
        for (int r = 1; r <= gamesize; ++r) {
            TCell& cell = game[c][r];
            if (takeBack(cell)) {
                cell.nr = 1;
                cell.origin = ogPlayer;
            }
        }
    CalcAllOptions();
    View().PaintCells();
}

} // namespace

std::string CellName(std::uint8_t col, std::uint8_t row)
{
    return {static_cast<char>(64 + row), static_cast<char>(48 + col)};
}

bool AddNumber(std::uint8_t col, std::uint8_t row, std::uint8_t n)
{
    if (gamemode == gmComp)
        return false;
    hintstate = 0;
    bool placed = false;
    // Only an empty cell takes a number: a filled one loaded from a file may still carry
    // options, and overwriting its number would lose it from the free sets.
    if (InGrid(col, row) && n >= 1 && n <= gamesize && game[col][row].nr == 1
        && (game[col][row].options & NumberBit(n))) {
        TCell& cell = game[col][row];
        const TMask s = NumberBit(n);
        cell.nr = s;
        cell.options = 0;
        if (gamemode == gmPlay) {
            cell.origin = ogPlayer;
            View().ShowMessage(CellName(col, row) + ": added nr." + std::to_string(n));
        } else if (gamemode == gmNew) {
            cell.origin = ogGiven;
        }
        if (backuplevel > 0 && backups[backuplevel].firstmove == 0)
            backups[backuplevel].firstmove = static_cast<std::uint16_t>(col * 4096 + row * 256 + n);
        StrikeNumber(col, row, s);
        View().PaintCells();
        placed = true;
    }
    CheckOptions();
    if (optionsok && gamemode == gmPlay)
        CheckSolved();
    return placed;
}

void RemoveNumber(std::uint8_t col, std::uint8_t row)
{
    hintstate = 0;
    if (InGrid(col, row) && game[col][row].nr > 1) {
        TCell& cell = game[col][row];
        const bool allowed = (cell.origin == ogGiven && gamemode == gmNew)
                || (cell.origin == ogPlayer && gamemode == gmPlay);
        if (allowed) {
            colfree[col] |= cell.nr & fullmask;
            rowfree[row] |= cell.nr & fullmask;
            cell.nr = 1;
            // The row and the column get back every option they allow, earlier deletions too.
            for (int i = 1; i <= gamesize; ++i) {
                if (game[i][row].nr == 1)
                    game[i][row].options = rowfree[row] & colfree[i];
                if (game[col][i].nr == 1)
                    game[col][i].options = colfree[col] & rowfree[i];
            }
        }
    }
    View().ShowMessage("");
    CheckOptions();
}

void DeleteOption()
{
    const int col = hover.col;
    const int row = hover.row;
    const int k = hover.nr;
    if (!InGrid(col, row))
        return;
    hintstate = 0;
    if (k >= 1 && k <= MaxGameSize)
        game[col][row].options &= static_cast<TMask>(~NumberBit(k));
    View().ClearCellInner(col, row);
    View().PaintOptions(col, row);
    View().ShowMessage(CellName(hover.col, hover.row) + ": deleted option " + std::to_string(k));
    CheckOptions();
}

void SetHorSign(std::uint8_t col, std::uint8_t row, std::uint8_t s)
{
    if (!InGrid(col, row))
        return;
    // The last column has no right neighbour, so no sign either.
    game[col][row].hsign = col < gamesize
            ? FittingSign(Candidates(game[col][row]), Candidates(game[col + 1][row]), s)
            : std::uint8_t {sgNone};
}

void SetVerSign(std::uint8_t col, std::uint8_t row, std::uint8_t s)
{
    if (!InGrid(col, row))
        return;
    game[col][row].vsign = row < gamesize
            ? FittingSign(Candidates(game[col][row]), Candidates(game[col][row + 1]), s)
            : std::uint8_t {sgNone};
}

void ResetToLastPlayerMove()
{
    TakeBackNumbers([](const TCell& cell) { return cell.origin == ogSolver; });
    View().ShowMessage("game reset to last player move");
    CheckOptions();
}

void RemovePlayerNumbers()
{
    solutioncount = 0;
    TakeBackNumbers([](const TCell& cell) { return cell.origin != ogGiven; });
    View().ShowMessage("removed all player numbers");
    CheckOptions();
}
