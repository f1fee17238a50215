#include "model/moves.h"

#include "model/backup.h"
#include "model/cell_name.h"
#include "model/checks.h"
#include "model/grid.h"
#include "model/numbers.h"

namespace {

// The sign to store when `wanted` is asked for between candidates a and the neighbour's b:
// an impossible "<" falls back to ">", an impossible ">" to none.
Sign fittingSign(const Puzzle& p, NumberSet a, NumberSet b, Sign wanted)
{
    if (wanted == Sign::Less) {
        if (a & belowMax(p, b))
            return Sign::Less;
        wanted = Sign::Greater;
    }
    if (wanted == Sign::Greater)
        return (a & aboveMin(p, b)) ? Sign::Greater : Sign::None;
    return Sign::None;
}

// Empties every cell of the grid in use that `takeBack` selects, then recomputes free sets and
// options from what stays.
template<typename Select>
void takeBackNumbers(Game& g, Select takeBack)
{
    for (int c = 1; c <= g.puzzle.size; ++c)
        for (int r = 1; r <= g.puzzle.size; ++r) {
            Cell& cell = g.puzzle.cells[c][r];
            if (takeBack(cell)) {
                cell.number = NoNumber;
                cell.origin = Origin::Player;
            }
        }
    calcAllOptions(g.puzzle);
}

} // namespace

bool addNumber(Game& g, std::uint8_t col, std::uint8_t row, std::uint8_t n)
{
    if (g.play.mode == GameMode::Comp)
        return false;
    g.hints.pending = HintRule::None;
    bool placed = false;
    // Only an empty cell takes a number: a filled one loaded from a file may still carry
    // options, and overwriting its number would lose it from the free sets.
    if (inGrid(g.puzzle, col, row) && n >= 1 && n <= g.puzzle.size
        && g.puzzle.cells[col][row].isEmpty()
        && (g.puzzle.cells[col][row].options & numberBit(n))) {
        Cell& cell = g.puzzle.cells[col][row];
        const NumberSet s = numberBit(n);
        cell.number = s;
        cell.options = 0;
        if (g.play.mode == GameMode::Play) {
            cell.origin = Origin::Player;
            g.changes.say(cellName(col, row) + ": added nr." + std::to_string(n));
        } else if (g.play.mode == GameMode::New) {
            cell.origin = Origin::Given;
        }
        if (g.backups.level > 0 && g.backups.states[g.backups.level].firstMove == 0)
            g.backups.states[g.backups.level].firstMove = packMove({col, row, n});
        strikeNumber(g.puzzle, col, row, s);
        placed = true;
    }
    checkOptions(g);
    if (g.play.optionsOk && g.play.mode == GameMode::Play)
        checkSolved(g);
    return placed;
}

void removeNumber(Game& g, std::uint8_t col, std::uint8_t row)
{
    g.hints.pending = HintRule::None;
    if (inGrid(g.puzzle, col, row) && g.puzzle.cells[col][row].holdsNumber()) {
        Cell& cell = g.puzzle.cells[col][row];
        const bool allowed = (cell.origin == Origin::Given && g.play.mode == GameMode::New)
                || (cell.origin == Origin::Player && g.play.mode == GameMode::Play);
        if (allowed) {
            g.puzzle.colFree[col] |= cell.number & g.puzzle.allNumbers;
            g.puzzle.rowFree[row] |= cell.number & g.puzzle.allNumbers;
            cell.number = NoNumber;
            // The row and the column get back every option they allow, earlier deletions too.
            for (int i = 1; i <= g.puzzle.size; ++i) {
                if (g.puzzle.cells[i][row].isEmpty())
                    g.puzzle.cells[i][row].options = g.puzzle.rowFree[row] & g.puzzle.colFree[i];
                if (g.puzzle.cells[col][i].isEmpty())
                    g.puzzle.cells[col][i].options = g.puzzle.colFree[col] & g.puzzle.rowFree[i];
            }
        }
    }
    g.changes.say("");
    checkOptions(g);
}

void deleteOption(Game& g, const BoardHit& hit)
{
    const std::uint8_t col = hit.col;
    const std::uint8_t row = hit.row;
    const int k = hit.option;
    if (!inGrid(g.puzzle, col, row))
        return;
    g.hints.pending = HintRule::None;
    if (k >= 1 && k <= MaxGameSize)
        g.puzzle.cells[col][row].options &= static_cast<NumberSet>(~numberBit(k));
    g.changes.say(cellName(col, row) + ": deleted option " + std::to_string(k));
    checkOptions(g);
}

void setRightSign(Puzzle& p, std::uint8_t col, std::uint8_t row, Sign s)
{
    if (!inGrid(p, col, row))
        return;
    // The last column has no right neighbour, so no sign either.
    p.cells[col][row].rightSign = col < p.size
            ? fittingSign(p, candidates(p, p.cells[col][row]), candidates(p, p.cells[col + 1][row]),
                          s)
            : Sign::None;
}

void setBelowSign(Puzzle& p, std::uint8_t col, std::uint8_t row, Sign s)
{
    if (!inGrid(p, col, row))
        return;
    p.cells[col][row].belowSign = row < p.size
            ? fittingSign(p, candidates(p, p.cells[col][row]), candidates(p, p.cells[col][row + 1]),
                          s)
            : Sign::None;
}

void cycleSign(Game& g, std::uint8_t col, std::uint8_t row, bool right)
{
    if (!inGrid(g.puzzle, col, row))
        return;
    const Cell& cell = g.puzzle.cells[col][row];
    const auto next = [](Sign sign) {
        return sign == Sign::None ? Sign::Less : sign == Sign::Less ? Sign::Greater : Sign::None;
    };
    if (right)
        setRightSign(g.puzzle, col, row, next(cell.rightSign));
    else
        setBelowSign(g.puzzle, col, row, next(cell.belowSign));
    // The options may follow the sign.
}

void resetToLastPlayerMove(Game& g)
{
    takeBackNumbers(g, [](const Cell& cell) { return cell.origin == Origin::Solver; });
    g.changes.say("game reset to last player move");
    checkOptions(g);
}

void removePlayerNumbers(Game& g)
{
    g.solver.solutionCount = 0;
    takeBackNumbers(g, [](const Cell& cell) { return cell.origin != Origin::Given; });
    g.changes.say("removed all player numbers");
    checkOptions(g);
}
