#include "model/moves.h"

#include "model/checks.h"
#include "model/game_view.h"
#include "model/grid.h"
#include "model/numbers.h"

namespace {

// The sign to store when `wanted` is asked for between candidates a and the neighbour's b:
// an impossible "<" falls back to ">", an impossible ">" to none.
std::uint8_t FittingSign(const TPuzzle& p, TMask a, TMask b, std::uint8_t wanted)
{
    if (wanted == sgLess) {
        if (a & BelowMax(p, b))
            return sgLess;
        wanted = sgGreater;
    }
    if (wanted == sgGreater)
        return (a & AboveMin(p, b)) ? sgGreater : sgNone;
    return sgNone;
}

// Empties every cell of the grid in use that `takeBack` selects, then recomputes free sets and
// options from what stays.
template<typename Select>
void TakeBackNumbers(TGame& g, Select takeBack)
{
    for (int c = 1; c <= g.gamesize; ++c)
        for (int r = 1; r <= g.gamesize; ++r) {
            TCell& cell = g.game[c][r];
            if (takeBack(cell)) {
                cell.nr = 1;
                cell.origin = ogPlayer;
            }
        }
    CalcAllOptions(g);
    g.View().PaintCells();
}

} // namespace

std::string CellName(std::uint8_t col, std::uint8_t row)
{
    return {static_cast<char>(64 + row), static_cast<char>(48 + col)};
}

bool AddNumber(TGame& g, std::uint8_t col, std::uint8_t row, std::uint8_t n)
{
    if (g.gamemode == gmComp)
        return false;
    g.hintstate = 0;
    bool placed = false;
    // Only an empty cell takes a number: a filled one loaded from a file may still carry
    // options, and overwriting its number would lose it from the free sets.
    if (InGrid(g, col, row) && n >= 1 && n <= g.gamesize && g.game[col][row].nr == 1
        && (g.game[col][row].options & NumberBit(n))) {
        TCell& cell = g.game[col][row];
        const TMask s = NumberBit(n);
        cell.nr = s;
        cell.options = 0;
        if (g.gamemode == gmPlay) {
            cell.origin = ogPlayer;
            g.View().ShowMessage(CellName(col, row) + ": added nr." + std::to_string(n));
        } else if (g.gamemode == gmNew) {
            cell.origin = ogGiven;
        }
        if (g.backuplevel > 0 && g.backups[g.backuplevel].firstmove == 0)
            g.backups[g.backuplevel].firstmove =
                    static_cast<std::uint16_t>(col * 4096 + row * 256 + n);
        StrikeNumber(g, col, row, s);
        g.View().PaintCells();
        placed = true;
    }
    CheckOptions(g);
    if (g.optionsok && g.gamemode == gmPlay)
        CheckSolved(g);
    return placed;
}

void RemoveNumber(TGame& g, std::uint8_t col, std::uint8_t row)
{
    g.hintstate = 0;
    if (InGrid(g, col, row) && g.game[col][row].nr > 1) {
        TCell& cell = g.game[col][row];
        const bool allowed = (cell.origin == ogGiven && g.gamemode == gmNew)
                || (cell.origin == ogPlayer && g.gamemode == gmPlay);
        if (allowed) {
            g.colfree[col] |= cell.nr & g.fullmask;
            g.rowfree[row] |= cell.nr & g.fullmask;
            cell.nr = 1;
            // The row and the column get back every option they allow, earlier deletions too.
            for (int i = 1; i <= g.gamesize; ++i) {
                if (g.game[i][row].nr == 1)
                    g.game[i][row].options = g.rowfree[row] & g.colfree[i];
                if (g.game[col][i].nr == 1)
                    g.game[col][i].options = g.colfree[col] & g.rowfree[i];
            }
        }
    }
    g.View().ShowMessage("");
    CheckOptions(g);
}

void DeleteOption(TGame& g)
{
    const std::uint8_t col = g.hover.col;
    const std::uint8_t row = g.hover.row;
    const int k = g.hover.nr;
    if (!InGrid(g, col, row))
        return;
    g.hintstate = 0;
    if (k >= 1 && k <= MaxGameSize)
        g.game[col][row].options &= static_cast<TMask>(~NumberBit(k));
    g.View().ClearCellInner(col, row);
    g.View().PaintOptions(col, row);
    g.View().ShowMessage(CellName(col, row) + ": deleted option " + std::to_string(k));
    CheckOptions(g);
}

void SetHorSign(TPuzzle& p, std::uint8_t col, std::uint8_t row, std::uint8_t s)
{
    if (!InGrid(p, col, row))
        return;
    // The last column has no right neighbour, so no sign either.
    p.game[col][row].hsign = col < p.gamesize ? FittingSign(p, Candidates(p, p.game[col][row]),
                                                            Candidates(p, p.game[col + 1][row]), s)
                                              : std::uint8_t {sgNone};
}

void SetVerSign(TPuzzle& p, std::uint8_t col, std::uint8_t row, std::uint8_t s)
{
    if (!InGrid(p, col, row))
        return;
    p.game[col][row].vsign = row < p.gamesize ? FittingSign(p, Candidates(p, p.game[col][row]),
                                                            Candidates(p, p.game[col][row + 1]), s)
                                              : std::uint8_t {sgNone};
}

void ResetToLastPlayerMove(TGame& g)
{
    TakeBackNumbers(g, [](const TCell& cell) { return cell.origin == ogSolver; });
    g.View().ShowMessage("game reset to last player move");
    CheckOptions(g);
}

void RemovePlayerNumbers(TGame& g)
{
    g.solutioncount = 0;
    TakeBackNumbers(g, [](const TCell& cell) { return cell.origin != ogGiven; });
    g.View().ShowMessage("removed all player numbers");
    CheckOptions(g);
}
