/*
 * Compares the player's grid with a solution, asks for the next step from it, and judges a
 * setter's puzzle. The judging and onlySolution strip the grid to its givens and search for at
 * most two solutions, which is enough to tell none, one and several apart. The other functions
 * turn the mistakes and verdicts into the words shown to the player.
 */
#include "teacher/lesson.h"

#include "model/cell_name.h"
#include "model/grid.h"
#include "model/numbers.h"
#include "model/solution_search.h"
#include "teacher/teacher.h"

#include <limits>

namespace {

// The givens and signs alone, as the search takes them.
Puzzle givensOnly(const Puzzle& puzzle)
{
    // Works on a copy, so the caller's grid keeps the player's numbers.
    Puzzle start = puzzle;
    for (int col = 1; col <= start.size; ++col)
        for (int row = 1; row <= start.size; ++row) {
            Cell& cell = start.cells[col][row];
            if (cell.origin != Origin::Given || !cell.holdsNumber()) {
                cell.number = NoNumber;
                cell.origin = Origin::Player;
            }
        }
    // Comes after the clearing, so that the options do not rest on numbers the player placed.
    calcAllOptions(start);
    return start;
}

// Up to two solutions of the givens and signs, by the fast search.
std::vector<Puzzle> firstSolutions(const Puzzle& puzzle)
{
    Puzzle work = givensOnly(puzzle);
    std::vector<Puzzle> found;
    // A grid already in contradiction counts as having no solution, without starting a search.
    if (contradiction(boardOf(work, false)))
        return found;
    // One search object serves both runs: the second is counted on to go on from the first
    // solution. A new one in each round would start over.
    SolutionSearch search(work);
    while (found.size() < 2
           && search.run(work, std::numeric_limits<std::uint64_t>::max())
                   == SolutionSearch::Outcome::Solution)
        found.push_back(work);
    return found;
}

std::string plural(std::size_t count, const std::string& one, const std::string& many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

Mistakes findMistakes(const Puzzle& current, const Puzzle& solution, bool optionsShown)
{
    // Rows are the outer loop although cells are indexed column first; this gives reading order,
    // so the front of each list is its topmost, then leftmost mistake.
    Mistakes mistakes;
    for (std::uint8_t row = 1; row <= current.size; ++row)
        for (std::uint8_t col = 1; col <= current.size; ++col) {
            const Cell& cell = current.cells[col][row];
            const NumberSet wanted = solution.cells[col][row].number;
            if (cell.holdsNumber() && cell.number != wanted)
                mistakes.numbers.push_back({col, row});
            else if (optionsShown && cell.isEmpty() && !(cell.options & wanted))
                mistakes.options.push_back({col, row});
        }
    return mistakes;
}

std::string mistakesText(const Mistakes& mistakes)
{
    if (!mistakes.any())
        return "no mistakes";
    std::string text;
    if (!mistakes.numbers.empty())
        text = plural(mistakes.numbers.size(), "number", "numbers");
    if (!mistakes.options.empty())
        text += (text.empty() ? "" : " and ")
                + plural(mistakes.options.size(), "option set", "option sets");
    // The verb goes by both counts together: one number and one option set still "differ".
    const bool one = mistakes.numbers.size() + mistakes.options.size() == 1;
    return text + (one ? " differs" : " differ") + " from the solution";
}

std::string firstMistakeText(const Mistakes& mistakes, const Puzzle& current,
                             const Puzzle& solution)
{
    // A wrong number is named before an option set, even when the option set comes earlier in
    // reading order.
    if (!mistakes.numbers.empty()) {
        const GridCell at = mistakes.numbers.front();
        return cellName(at.col, at.row) + " holds "
                + std::to_string(highestNumber(current.cells[at.col][at.row].number))
                + ", the solution has "
                + std::to_string(highestNumber(solution.cells[at.col][at.row].number)) + " there";
    }
    if (!mistakes.options.empty()) {
        const GridCell at = mistakes.options.front();
        return "the options of " + cellName(at.col, at.row) + " lack "
                + std::to_string(highestNumber(solution.cells[at.col][at.row].number));
    }
    return "no mistakes";
}

std::optional<Step> nextStepOf(const Puzzle& current, bool optionsShown)
{
    const Board board = boardOf(current, optionsShown);
    // A full grid has no next step, and from a contradictory one a technique could draw false
    // conclusions.
    if (solved(board) || contradiction(board))
        return std::nullopt;
    return nextStep(board);
}

SetterVerdict judgeSetter(const Puzzle& puzzle)
{
    const std::vector<Puzzle> solutions = firstSolutions(puzzle);
    SetterVerdict verdict;
    // The verdict starts out as Kind::One, so only its text is left to set.
    if (solutions.size() == 1) {
        verdict.text = "one solution";
        return verdict;
    }
    if (solutions.empty()) {
        verdict.kind = SetterVerdict::Kind::None;
        Board board = boardOf(givensOnly(puzzle), false);
        // Without trial: on a grid with no solution at all its search could run long.
        const std::optional<std::string> why = solvePath(board, Technique::Chain).contradiction;
        // The techniques up to Chain may end without meeting a contradiction; then the search's
        // result is stated without a reason.
        verdict.text = why ? "no solution: " + *why : "no solution";
        return verdict;
    }
    verdict.kind = SetterVerdict::Kind::Several;
    verdict.text = "more than one solution";
    // Covers just the two solutions found; a third could differ in other cells too.
    for (std::uint8_t row = 1; row <= puzzle.size; ++row)
        for (std::uint8_t col = 1; col <= puzzle.size; ++col)
            if (solutions[0].cells[col][row].number != solutions[1].cells[col][row].number)
                verdict.differing.push_back({col, row});
    return verdict;
}

std::optional<Puzzle> onlySolution(const Puzzle& puzzle)
{
    // None and several both come back as nothing; judgeSetter tells them apart.
    std::vector<Puzzle> solutions = firstSolutions(puzzle);
    if (solutions.size() != 1)
        return std::nullopt;
    return solutions.front();
}

std::string verdictText(const SetterVerdict& verdict)
{
    // Only a verdict of several solutions has cells to name.
    if (verdict.differing.empty())
        return verdict.text;
    std::string cells;
    // Five differing cells give four names and then ", ...".
    for (std::size_t i = 0; i < verdict.differing.size() && i < 4; ++i)
        cells += (i ? ", " : "") + cellName(verdict.differing[i].col, verdict.differing[i].row);
    return verdict.text + ": the first two differ in " + cells
            + (verdict.differing.size() > 4 ? ", ..." : "");
}

std::string mistakesReport(const Mistakes& mistakes, const Puzzle& current,
                           const Puzzle& solution)
{
    // Without mistakes there is no first one to add.
    if (!mistakes.any())
        return mistakesText(mistakes);
    return mistakesText(mistakes) + "; the first: " + firstMistakeText(mistakes, current, solution);
}
