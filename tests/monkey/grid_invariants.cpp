/*
 * Checks a game or a pair of grids and tells the first thing wrong in words. brokenInvariant goes
 * from the general to the particular: the soundness of the whole game, the ranges of single
 * values, the lines, and last the options of each cell. What is expected of the lines is worked
 * out afresh from the numbers in the cells and then held against the free sets the game stores.
 * With kept false, the checks of lines and options are passed over.
 */
#include "grid_invariants.h"

#include "model/cell_name.h"

#include "model/game_invariants.h"
#include "model/rules.h"

#include <bit>

namespace {

// Negative, so it cannot be mistaken for one of the real upper bounds in the table.
constexpr int UpToSize = -1; // a bound that is the size in use

// Both bounds belong to the range. The value is read through a plain function pointer, so the
// functions in the table can capture nothing.
struct Range
{
    const char* name;
    int (*value)(const Game& g);
    int low;
    int high;
};

const Range ranges[] = {
        {"size", [](const Game& g) { return int(g.puzzle.size); }, MinGameSize, MaxGameSize},
        {"mode", [](const Game& g) { return int(g.play.mode); }, 0, 2},
        {"pending hint", [](const Game& g) { return int(g.hints.pending); }, 0,
         int(HintRule::ColumnSubset)},
        {"search status", [](const Game& g) { return int(g.solver.status); }, 0, 2},
        {"solution count", [](const Game& g) { return int(g.solver.solutionCount); }, 0, 200},
        {"backup level", [](const Game& g) { return int(g.backups.level); }, 0, MaxBackups},
        {"cursor column", [](const Game& g) { return int(g.play.cursorCol); }, 1, UpToSize},
        {"cursor row", [](const Game& g) { return int(g.play.cursorRow); }, 1, UpToSize},
};

std::string place(int col, int row)
{
    return "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

std::string line(bool isRow, int i) { return (isRow ? "row " : "column ") + std::to_string(i); }

// The numbers placed in a line, and whether one of them is there twice.
NumberSet placedIn(const Game& g, bool isRow, int i, bool& twice)
{
    NumberSet placed = 0;
    twice = false;
    for (int k = 1; k <= g.puzzle.size; ++k) {
        // Cells are indexed by column first, so a row is walked by changing the first index and a
        // column by changing the second.
        const NumberSet nr = isRow ? g.puzzle.cells[k][i].number : g.puzzle.cells[i][k].number;
        if (nr <= NoNumber)
            continue;
        // This must come before the number joins the set, or every number would meet itself there
        // and count as twice.
        twice = twice || (placed & nr) != 0;
        placed = NumberSet(placed | nr);
    }
    return placed;
}

// The free set must be exactly what is missing: with 1 and 3 placed in a line of size 4, it holds
// 2 and 4 and nothing else.
std::string brokenLine(const Game& g, bool isRow, int i, bool kept)
{
    bool twice = false;
    const NumberSet placed = placedIn(g, isRow, i, twice);
    const NumberSet free = isRow ? g.puzzle.rowFree[i] : g.puzzle.colFree[i];
    const NumberSet unplaced = NumberSet(g.puzzle.allNumbers & ~placed);
    if (!kept)
        return {};
    // Asked before the free set, because a number placed twice leaves the same set as one placed
    // once and the free set could still look right.
    if (twice)
        return "a number twice in " + line(isRow, i);
    if (free != unplaced)
        return "the free set of " + line(isRow, i) + " is not the numbers missing there";
    return {};
}

} // namespace

std::string brokenInvariant(const Game& g, bool kept)
{
    // What the program's own readers hold every game to.
    if (std::string fault = unsoundGame(g); !fault.empty())
        return fault;
    // The size is the first row of the table, ahead of the cursor, whose upper bound it is, and
    // ahead of the loops below, which use it to index the grid. In a grid of size 5, a cursor in
    // column 6 is told as "cursor column is 6".
    for (const Range& range : ranges) {
        const int value = range.value(g);
        const int high = range.high == UpToSize ? g.puzzle.size : range.high;
        if (value < range.low || value > high)
            return std::string(range.name) + " is " + std::to_string(value);
    }
    for (int i = 1; i <= g.puzzle.size; ++i)
        for (const bool isRow : {true, false})
            if (std::string broken = brokenLine(g, isRow, i, kept); !broken.empty())
                return broken;
    if (!kept)
        return {};
    for (int col = 1; col <= g.puzzle.size; ++col)
        for (int row = 1; row <= g.puzzle.size; ++row) {
            const Cell& cell = g.puzzle.cells[col][row];
            // This goes one way only: an option must be free in both lines, but a free number may
            // be missing from the options, as the player can delete it. Cells with a number are
            // passed over.
            if (cell.isEmpty() && (cell.options & ~(g.puzzle.colFree[col] & g.puzzle.rowFree[row])))
                return "an option of " + place(col, row) + " that its lines have placed";
        }
    return {};
}

// An empty cell with a single option deleted is enough to make the grid no longer fresh. Signs are
// not looked at.
bool isFreshGrid(const Game& g)
{
    for (int i = 1; i <= g.puzzle.size; ++i)
        if (g.puzzle.rowFree[i] != g.puzzle.allNumbers
            || g.puzzle.colFree[i] != g.puzzle.allNumbers)
            return false;
    for (int col = 1; col <= g.puzzle.size; ++col)
        for (int row = 1; row <= g.puzzle.size; ++row)
            if (!g.puzzle.cells[col][row].isEmpty()
                || g.puzzle.cells[col][row].options != g.puzzle.allNumbers)
                return false;
    return true;
}

// Origins and signs are not compared. The size comes first because the loops run to the saved size
// in both grids.
std::string brokenReload(const Puzzle& saved, const Puzzle& reloaded)
{
    if (saved.size != reloaded.size)
        return "a reload changed the size";
    for (int row = 1; row <= saved.size; ++row)
        for (int col = 1; col <= saved.size; ++col) {
            const Cell& was = saved.cells[col][row];
            const Cell& is = reloaded.cells[col][row];
            if (was.number != is.number || was.options != is.options)
                return "a reload did not give back " + cellName(col, row) + " as saved (number "
                        + std::to_string(was.number) + " options " + std::to_string(was.options)
                        + ", now " + std::to_string(is.number) + " " + std::to_string(is.options)
                        + ")";
        }
    // One index serves for both the column and the row of that number, and the text does not tell
    // which of them differs.
    for (int i = 1; i <= saved.size; ++i)
        if (saved.colFree[i] != reloaded.colFree[i] || saved.rowFree[i] != reloaded.rowFree[i])
            return "a reload did not give back the free sets of line " + std::to_string(i);
    return {};
}
