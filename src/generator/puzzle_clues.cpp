#include "generator/puzzle_clues.h"

#include "model/grid.h"

namespace {

// Any other value a file may bring is no sign.
std::uint8_t Sign(std::uint8_t stored)
{
    return stored == sgLess || stored == sgGreater ? stored : std::uint8_t {sgNone};
}

} // namespace

std::vector<TClue> AllClues(std::uint8_t size)
{
    std::vector<TClue> clues;
    auto add = [&](TClue::Kind kind, int col, int row) {
        clues.push_back({kind, static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)});
    };
    for (int row = 1; row <= size; ++row)
        for (int col = 1; col <= size; ++col)
            add(TClue::Given, col, row);
    for (int row = 1; row <= size; ++row)
        for (int col = 1; col < size; ++col)
            add(TClue::RightSign, col, row);
    for (int row = 1; row < size; ++row)
        for (int col = 1; col <= size; ++col)
            add(TClue::DownSign, col, row);
    return clues;
}

bool HasClue(const TPuzzle& puzzle, const TClue& clue)
{
    const TCell& cell = puzzle.game[clue.col][clue.row];
    switch (clue.kind) {
    case TClue::Given:
        return cell.origin == ogGiven && cell.nr > 1;
    case TClue::RightSign:
        return cell.hsign != sgNone;
    case TClue::DownSign:
        return cell.vsign != sgNone;
    }
    return false;
}

void RemoveClue(TPuzzle& puzzle, const TClue& clue)
{
    TCell& cell = puzzle.game[clue.col][clue.row];
    switch (clue.kind) {
    case TClue::Given:
        cell.nr = 1;
        cell.origin = ogPlayer;
        break;
    case TClue::RightSign:
        cell.hsign = sgNone;
        break;
    case TClue::DownSign:
        cell.vsign = sgNone;
        break;
    }
}

void RestoreClue(TPuzzle& puzzle, const TPuzzle& solution, const TClue& clue)
{
    TCell& cell = puzzle.game[clue.col][clue.row];
    const TCell& solved = solution.game[clue.col][clue.row];
    switch (clue.kind) {
    case TClue::Given:
        cell.nr = solved.nr;
        cell.origin = ogGiven;
        cell.options = 0;
        break;
    case TClue::RightSign:
        cell.hsign = SignBetween(solved.nr, solution.game[clue.col + 1][clue.row].nr);
        break;
    case TClue::DownSign:
        cell.vsign = SignBetween(solved.nr, solution.game[clue.col][clue.row + 1].nr);
        break;
    }
}

TPuzzle FreshPuzzle(const TPuzzle& puzzle)
{
    const int n = puzzle.gamesize;
    TPuzzle fresh = EmptyPuzzle(puzzle.gamesize);
    for (int row = 1; row <= n; ++row)
        for (int col = 1; col <= n; ++col) {
            const TCell& from = puzzle.game[col][row];
            TCell& to = fresh.game[col][row];
            if (HasClue(puzzle,
                        {TClue::Given, static_cast<std::uint8_t>(col),
                         static_cast<std::uint8_t>(row)})) {
                to.nr = static_cast<TMask>(from.nr & fresh.fullmask);
                to.origin = ogGiven;
                // A number beyond the size is no number of this grid.
                if (to.nr == 0)
                    to = TCell {1, ogPlayer, 0, sgNone, sgNone};
            }
            to.hsign = col < n ? Sign(from.hsign) : std::uint8_t {sgNone};
            to.vsign = row < n ? Sign(from.vsign) : std::uint8_t {sgNone};
        }
    CalcAllOptions(fresh);
    return fresh;
}

std::uint8_t SignBetween(TMask first, TMask second) { return first < second ? sgLess : sgGreater; }
