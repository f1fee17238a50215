/*
 * Keeps the grid together with the sets derived from it. rowFree and colFree hold the numbers
 * still unplaced in a line, and recalculated options of an empty cell are the intersection of its
 * row's and its column's set, without regard to signs. Size and allNumbers have to be right first,
 * because the loops run to the size and the sets start out as copies of allNumbers.
 */
#include "model/grid.h"

#include "model/numbers.h"

#include <bit>
#include <string>

namespace {

void trace(Game& g, const char* what)
{
    g.changes.note(std::string(what) + std::to_string(g.puzzle.size));
}

// Every number free in every line of the grid in use.
void allNumbersFree(Puzzle& p)
{
    for (int i = 1; i <= p.size; ++i) {
        p.colFree[i] = p.allNumbers;
        p.rowFree[i] = p.allNumbers;
    }
}

// colFree and rowFree of the grid in use: allNumbers without the numbers placed there.
void freeSetsFromNumbers(Puzzle& p)
{
    allNumbersFree(p);
    for (int c = 1; c <= p.size; ++c)
        for (int r = 1; r <= p.size; ++r) {
            const Cell& cell = p.cells[c][r];
            if (cell.holdsNumber()) {
                // Clearing a bit twice changes nothing, so a number that stands twice in a line
                // needs no special case.
                p.colFree[c] &= static_cast<NumberSet>(~cell.number);
                p.rowFree[r] &= static_cast<NumberSet>(~cell.number);
            }
        }
}

// Writes only the cells inside the size; whatever a larger grid left beyond it stays there.
void clearCells(Puzzle& p)
{
    allNumbersFree(p);
    for (int c = 1; c <= p.size; ++c)
        for (int r = 1; r <= p.size; ++r) {
            Cell& cell = p.cells[c][r];
            cell.number = NoNumber;
            cell.origin = Origin::Player;
            cell.rightSign = Sign::None;
            cell.belowSign = Sign::None;
            cell.options = p.allNumbers;
        }
}

} // namespace

bool inGrid(const Puzzle& p, int col, int row)
{
    return col >= 1 && col <= p.size && row >= 1 && row <= p.size;
}

NumberSet candidates(const Puzzle& p, const Cell& cell)
{
    // A filled cell that still carries options yields both. The number is masked to the size, the
    // options are not.
    return static_cast<NumberSet>((cell.number & p.allNumbers) | cell.options);
}

void clearGrid(Game& g)
{
    trace(g, "cleargame, gamesize= ");
    clearCells(g.puzzle);
}

Puzzle emptyPuzzle(std::uint8_t size)
{
    Puzzle p;
    p.size = size;
    // Has to come before clearCells, which copies allNumbers into the free sets and the options.
    initOptions(p);
    clearCells(p);
    return p;
}

void calcFreeSets(Puzzle& p)
{
    // Runs over the whole arrays, so that no set of a larger grid survives beyond the size.
    for (int i = 0; i <= MaxGameSize; ++i) {
        p.colFree[i] = 0;
        p.rowFree[i] = 0;
    }
    freeSetsFromNumbers(p);
}

void resetFreeSets(Game& g)
{
    trace(g, "col-row options reset, gamesize= ");
    calcFreeSets(g.puzzle);
}

// Reads the free sets as they are stored, so these must be up to date. Options deleted earlier
// come back if the lines still allow them; filled cells are left alone.
void resetCellOptions(Game& g)
{
    trace(g, "reset field options, gamesize= ");
    for (int c = 1; c <= g.puzzle.size; ++c)
        for (int r = 1; r <= g.puzzle.size; ++r)
            if (g.puzzle.cells[c][r].isEmpty())
                g.puzzle.cells[c][r].options = g.puzzle.rowFree[r] & g.puzzle.colFree[c];
}

// Unlike resetCellOptions, this rebuilds the free sets first and empties the options of filled
// cells. With {1, 2, 4} free in the row and {2, 3, 4} in the column, an empty cell gets {2, 4}.
void calcAllOptions(Puzzle& p)
{
    freeSetsFromNumbers(p);
    for (int c = 1; c <= p.size; ++c)
        for (int r = 1; r <= p.size; ++r) {
            Cell& cell = p.cells[c][r];
            cell.options = cell.isEmpty()
                    ? static_cast<NumberSet>(p.colFree[c] & p.rowFree[r] & p.allNumbers)
                    : NumberSet {0};
        }
}

void initOptions(Puzzle& p)
{
    p.allNumbers = 0;
    for (int n = 1; n <= p.size; ++n)
        p.allNumbers |= numberBit(n);
    for (int r = 1; r <= p.size; ++r)
        for (int c = 1; c <= p.size; ++c) {
            p.rowFree[r] = p.allNumbers;
            p.colFree[c] = p.allNumbers;
            p.cells[c][r].options = p.allNumbers;
        }
}

void setGameSize(Game& g, std::uint8_t n)
{
    // The grid and the free sets hold nine columns and rows; a larger size would run past them.
    if (n < MinGameSize || n > MaxGameSize)
        return;
    // Numbers and signs stay while every set becomes full, so on a grid that holds numbers the
    // caller has to clear it or recalculate the sets afterwards.
    g.puzzle.size = n;
    initOptions(g.puzzle);
}

// The mode, the name and the undo history are not touched.
void initGame(Game& g)
{
    clearGrid(g);
    g.play.cursorCol = 1;
    g.play.cursorRow = 1;
    g.backups.level = 0;
    g.play.showOptions = false;
    g.hints.pending = HintRule::None;
}

// Updates free sets and options together, which spares a full recalculation after a number is
// placed. The indexes are not checked here.
void strikeNumber(Puzzle& p, std::uint8_t col, std::uint8_t row, NumberSet s)
{
    const auto without = static_cast<NumberSet>(~s);
    p.rowFree[row] &= without;
    p.colFree[col] &= without;
    // The cell where the lines cross is struck too, so s leaves its options as well.
    for (int i = 1; i <= p.size; ++i) {
        p.cells[i][row].options &= without;
        p.cells[col][i].options &= without;
    }
}

bool sameGivensAndSigns(const Puzzle& a, const Puzzle& b)
{
    if (a.size != b.size)
        return false;
    // A damaged file's cell may hold several numbers; a text keeps the lowest.
    const auto given = [](const Cell& cell) {
        // The index of the lowest set bit is the number, so a cell holding 2 and 5 compares as 2.
        // A number of the player or the solver counts as 0, just like an empty cell.
        return cell.origin == Origin::Given && cell.holdsNumber() ? std::countr_zero(cell.number)
                                                                  : 0;
    };
    for (int col = 1; col <= a.size; ++col)
        for (int row = 1; row <= a.size; ++row) {
            const Cell& x = a.cells[col][row];
            const Cell& y = b.cells[col][row];
            if (given(x) != given(y) || x.rightSign != y.rightSign || x.belowSign != y.belowSign)
                return false;
        }
    return true;
}
