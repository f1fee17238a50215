/*
 * Tests the grid for dead ends, for completeness and for a right solution, and reports through the
 * game's message line. Numbers and options are bit sets, so a union over a line shows which
 * numbers can still go there. The find functions and the grid tests only read the puzzle;
 * checkOptions runs the finds in order and stores the verdict in optionsOk, which recalcOptions
 * reads after resetting the options.
 */
#include "model/checks.h"

#include "model/cell_name.h"
#include "model/grid.h"
#include "model/numbers.h"

#include <string>

namespace {

// The numbers of the grid in use that the cells chosen by `at(i)`, i = 1..size, neither
// hold nor allow.
template<typename CellAt>
NumberSet missingNumbers(const Puzzle& p, CellAt at)
{
    // A number counts as present whether a cell holds it or merely allows it. If the grid uses
    // 1..4 and the line covers 1, 2 and 4, the result is the set of 3 alone.
    NumberSet present = 0;
    for (int i = 1; i <= p.size; ++i)
        present = static_cast<NumberSet>(present | at(i).number | at(i).options);
    return static_cast<NumberSet>(p.allNumbers & ~present);
}

} // namespace

// True means that no dead cell was found, and col and row are then left untouched. Masking with
// allNumbers keeps bits that stand for no number in use from counting.
bool findDeadCell(const Puzzle& p, std::uint8_t& col, std::uint8_t& row)
{
    for (int c = 1; c <= p.size; ++c)
        for (int r = 1; r <= p.size; ++r) {
            const Cell& cell = p.cells[c][r];
            if ((cell.number & p.allNumbers) == 0 && (cell.options & p.allNumbers) == 0) {
                col = static_cast<std::uint8_t>(c);
                row = static_cast<std::uint8_t>(r);
                return false;
            }
        }
    return true;
}

// 0 means no gap, and row is written only when there is one.
std::uint8_t findRowGap(const Puzzle& p, std::uint8_t& row)
{
    for (int r = 1; r <= p.size; ++r) {
        const NumberSet missing =
                missingNumbers(p, [&p, r](int c) -> const Cell& { return p.cells[c][r]; });
        if (missing) {
            row = static_cast<std::uint8_t>(r);
            return highestNumber(missing);
        }
    }
    return 0;
}

std::uint8_t findColumnGap(const Puzzle& p, std::uint8_t& col)
{
    for (int c = 1; c <= p.size; ++c) {
        const NumberSet missing =
                missingNumbers(p, [&p, c](int r) -> const Cell& { return p.cells[c][r]; });
        if (missing) {
            col = static_cast<std::uint8_t>(c);
            return highestNumber(missing);
        }
    }
    return 0;
}

// The first finding ends the check, as the message line holds one text. When nothing is found no
// message is set, so an earlier one stays.
void checkOptions(Game& g)
{
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    g.play.optionsOk = findDeadCell(g.puzzle, col, row);
    if (!g.play.optionsOk) {
        g.changes.say("options missing in cell " + cellName(col, row));
        return;
    }
    if (const std::uint8_t n = findRowGap(g.puzzle, row)) {
        g.changes.say("missing option (" + std::to_string(n) + ") in row " + rowLetter(row));
        g.play.optionsOk = false;
        return;
    }
    if (const std::uint8_t n = findColumnGap(g.puzzle, col)) {
        g.changes.say("missing option (" + std::to_string(n) + ") in column "
                      + std::to_string(col));
        g.play.optionsOk = false;
    }
}

void checkSolved(Game& g)
{
    if (!gridFull(g.puzzle))
        return;
    if (g.hints.count == 0)
        g.changes.say(std::string("Congratulations !") + " Puzzle is solved. ");
    else
        g.changes.say(" Puzzle is solved. (" + std::to_string(g.hints.count) + " hints)");
}

void recalcOptions(Game& g)
{
    resetCellOptions(g);
    checkOptions(g);
    // Said only on success, since it would replace the message that names the gap.
    if (g.play.optionsOk)
        g.changes.say("options recalculated");
}

bool gridSolved(const Puzzle& p)
{
    for (int c = 1; c <= p.size; ++c)
        for (int r = 1; r <= p.size; ++r) {
            const Cell& cell = p.cells[c][r];
            if (!cell.holdsNumber())
                return false;
            // Only later cells are compared, as the earlier ones have already been compared with
            // this one.
            for (int other = c + 1; other <= p.size; ++other)
                if (p.cells[other][r].number == cell.number)
                    return false;
            for (int other = r + 1; other <= p.size; ++other)
                if (p.cells[c][other].number == cell.number)
                    return false;
            // The order of the sets must follow the order of the numbers, as < and > are applied
            // to them directly.
            const auto holds = [](Sign sign, NumberSet a, NumberSet b) {
                return sign == Sign::None || (sign == Sign::Less ? a < b : a > b);
            };
            if (c < p.size && !holds(cell.rightSign, cell.number, p.cells[c + 1][r].number))
                return false;
            if (r < p.size && !holds(cell.belowSign, cell.number, p.cells[c][r + 1].number))
                return false;
        }
    return true;
}

bool gridFull(const Puzzle& p)
{
    for (int c = 1; c <= p.size; ++c)
        for (int r = 1; r <= p.size; ++r)
            if (p.cells[c][r].isEmpty())
                return false;
    return true;
}

// Options don't matter here. Signs count even in the last column and row, where gridSolved ignores
// those that point off the grid.
bool gridBlank(const Puzzle& p)
{
    for (int c = 1; c <= p.size; ++c)
        for (int r = 1; r <= p.size; ++r) {
            const Cell& cell = p.cells[c][r];
            if (cell.holdsNumber() || cell.rightSign != Sign::None || cell.belowSign != Sign::None)
                return false;
        }
    return true;
}
