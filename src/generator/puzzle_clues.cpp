/*
 * Treats givens and signs alike as clues that can be listed, tested, taken away and put back one
 * at a time. Restoring derives the clue from the solution, so removal needs to save nothing. A
 * finished set of clues is then copied into a clean puzzle, with its options calculated anew.
 */
#include "generator/puzzle_clues.h"

#include "model/grid.h"

namespace {

// Any other value a file may bring is no sign.
Sign signOf(Sign stored)
{
    return stored == Sign::Less || stored == Sign::Greater ? stored : Sign::None;
}

} // namespace

std::vector<Clue> allClues(std::uint8_t size)
{
    std::vector<Clue> clues;
    auto add = [&](Clue::Kind kind, int col, int row) {
        clues.push_back({kind, static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)});
    };
    // A sign belongs to the cell on its left or above it, so the last column has no right sign and
    // the last row no down sign. Size 4 gives 16 givens, 12 right signs and 12 down signs.
    for (int row = 1; row <= size; ++row)
        for (int col = 1; col <= size; ++col)
            add(Clue::Given, col, row);
    for (int row = 1; row <= size; ++row)
        for (int col = 1; col < size; ++col)
            add(Clue::RightSign, col, row);
    for (int row = 1; row < size; ++row)
        for (int col = 1; col <= size; ++col)
            add(Clue::DownSign, col, row);
    return clues;
}

bool hasClue(const Puzzle& puzzle, const Clue& clue)
{
    const Cell& cell = puzzle.cells[clue.col][clue.row];
    switch (clue.kind) {
    case Clue::Given:
        return cell.origin == Origin::Given && cell.holdsNumber();
    case Clue::RightSign:
        return cell.rightSign != Sign::None;
    case Clue::DownSign:
        return cell.belowSign != Sign::None;
    }
    return false;
}

void removeClue(Puzzle& puzzle, const Clue& clue)
{
    Cell& cell = puzzle.cells[clue.col][clue.row];
    switch (clue.kind) {
    case Clue::Given:
        cell.number = 1;
        cell.origin = Origin::Player;
        break;
    case Clue::RightSign:
        cell.rightSign = Sign::None;
        break;
    case Clue::DownSign:
        cell.belowSign = Sign::None;
        break;
    }
}

// The puzzle and the solution may be the same object: the sign cases read only numbers and write
// only signs, which lets a bare solution be given its signs in place.
void restoreClue(Puzzle& puzzle, const Puzzle& solution, const Clue& clue)
{
    Cell& cell = puzzle.cells[clue.col][clue.row];
    const Cell& solved = solution.cells[clue.col][clue.row];
    switch (clue.kind) {
    case Clue::Given:
        cell.number = solved.number;
        cell.origin = Origin::Given;
        cell.options = 0;
        break;
    case Clue::RightSign:
        cell.rightSign = signBetween(solved.number, solution.cells[clue.col + 1][clue.row].number);
        break;
    case Clue::DownSign:
        cell.belowSign = signBetween(solved.number, solution.cells[clue.col][clue.row + 1].number);
        break;
    }
}

Puzzle freshPuzzle(const Puzzle& puzzle)
{
    const int n = puzzle.size;
    Puzzle fresh = emptyPuzzle(puzzle.size);
    for (int row = 1; row <= n; ++row)
        for (int col = 1; col <= n; ++col) {
            const Cell& from = puzzle.cells[col][row];
            Cell& to = fresh.cells[col][row];
            if (hasClue(puzzle,
                        {Clue::Given, static_cast<std::uint8_t>(col),
                         static_cast<std::uint8_t>(row)})) {
                // The mask drops numbers the grid lacks: a 7 in a 4 x 4 puzzle becomes 0, and the
                // cell is made empty below.
                to.number = static_cast<NumberSet>(from.number & fresh.allNumbers);
                to.origin = Origin::Given;
                // A number beyond the size is no number of this grid.
                if (to.number == 0)
                    to = Cell {NoNumber, Origin::Player, 0, Sign::None, Sign::None};
            }
            // Signs are set after the number, because emptying the cell above clears them too. One
            // pointing off the grid is dropped.
            to.rightSign = col < n ? signOf(from.rightSign) : Sign::None;
            to.belowSign = row < n ? signOf(from.belowSign) : Sign::None;
        }
    calcAllOptions(fresh);
    return fresh;
}

// Compares the sets as integers, which orders them like their numbers only when each holds exactly
// one. Equal sets would give Greater, but neighbours in a Latin square always differ.
Sign signBetween(NumberSet first, NumberSet second)
{
    return first < second ? Sign::Less : Sign::Greater;
}
