#include "model/solver.h"

#include "model/numbers.h"

#include <string>
#include <string_view>

namespace {

constexpr std::uint8_t MaxSolutionCount = 200;
constexpr std::string_view EndHint = "  (press CLEAR to end computer solving)";
constexpr std::string_view StopHint = "  (press ESC or CLEAR to stop)";

// Where the search goes next; the search is resumable, so it is a loop over these rather
// than a recursion.
enum class Step { Try, Next, Back };

bool isSearchCell(const Puzzle& p, int c, int r) { return p.cells[c][r].origin == Origin::Solver; }

void place(Puzzle& p, int c, int r, NumberSet a)
{
    p.rowFree[r] &= static_cast<NumberSet>(~a);
    p.colFree[c] &= static_cast<NumberSet>(~a);
    p.cells[c][r].number = a;
}

NumberSet takeBack(Puzzle& p, int c, int r)
{
    const auto a = static_cast<NumberSet>(p.cells[c][r].number & p.allNumbers);
    p.colFree[c] |= a;
    p.rowFree[r] |= a;
    p.cells[c][r].number = NoNumber;
    return a;
}

// True when `sign` (this side's view of the pair) is broken by `mine` against `theirs`.
// Masks of single numbers compare as the numbers do.
bool breaks(Sign sign, NumberSet mine, NumberSet theirs)
{
    return (sign == Sign::Less && mine > theirs) || (sign == Sign::Greater && mine < theirs);
}

// Signs towards cells already holding a number: the left and upper neighbours always do
// (cells are visited in order); the right and lower ones only when they are fixed. A sign
// towards a later search cell is tested from that cell's side.
bool breaksSigns(const Puzzle& p, int c, int r, NumberSet a)
{
    const auto& cells = p.cells;
    const Cell& cell = cells[c][r];
    if (c > 1 && breaks(cells[c - 1][r].rightSign, cells[c - 1][r].number, a))
        return true;
    if (r > 1 && breaks(cells[c][r - 1].belowSign, cells[c][r - 1].number, a))
        return true;
    if (c < p.size && cell.rightSign != Sign::None && !isSearchCell(p, c + 1, r)
        && breaks(cell.rightSign, a, cells[c + 1][r].number))
        return true;
    if (r < p.size && cell.belowSign != Sign::None && !isSearchCell(p, c, r + 1)
        && breaks(cell.belowSign, a, cells[c][r + 1].number))
        return true;
    return false;
}

void startSearch(Game& g)
{
    for (int c = 1; c <= g.puzzle.size; ++c)
        for (int r = 1; r <= g.puzzle.size; ++r) {
            Cell& cell = g.puzzle.cells[c][r];
            // A solver number left over (a file saved during a computer solution) would be
            // overwritten without going back into the free sets; it is searched again instead.
            if (cell.origin == Origin::Solver && cell.holdsNumber())
                takeBack(g.puzzle, c, r);
            if (cell.isEmpty())
                cell.origin = Origin::Solver;
        }
    g.solver.col = 1;
    g.solver.row = 1;
}

void endSearch(Game& g)
{
    g.solver.status = SolveStatus::Exhausted;
    for (int c = 1; c <= g.puzzle.size; ++c)
        for (int r = 1; r <= g.puzzle.size; ++r)
            if (g.puzzle.cells[c][r].origin == Origin::Solver) {
                g.puzzle.cells[c][r].origin = Origin::Player;
                g.puzzle.cells[c][r].number = NoNumber;
            }
}

} // namespace

void solveGame(Game& g)
{
    NumberSet a = 1; // the number tried at the current cell; 1 = none yet
    Step step = Step::Try;
    switch (g.solver.status) {
    case SolveStatus::Exhausted:
        return;
    case SolveStatus::SolutionShown:
        // On from the solution shown: the last cell gets no other number, the search backs up.
        if (isSearchCell(g.puzzle, g.solver.col, g.solver.row))
            takeBack(g.puzzle, g.solver.col, g.solver.row);
        step = Step::Back;
        break;
    default:
        startSearch(g);
        break;
    }

    const std::uint8_t n = g.puzzle.size;
    const auto allTried = numberBit(n);
    for (;;) {
        const int c = g.solver.col;
        const int r = g.solver.row;
        switch (step) {
        case Step::Try:
            if (a == allTried) {
                step = Step::Back;
            } else if (!isSearchCell(g.puzzle, c, r)) {
                step = Step::Next;
            } else {
                a = static_cast<NumberSet>(a << 1);
                if ((a & g.puzzle.colFree[c] & g.puzzle.rowFree[r])
                    && !breaksSigns(g.puzzle, c, r, a)) {
                    place(g.puzzle, c, r, a);
                    step = Step::Next;
                }
            }
            break;
        case Step::Next:
            if (c == n && r == n) {
                g.solver.status = SolveStatus::SolutionShown;
                return;
            }
            if (++g.solver.col > n) {
                g.solver.col = 1;
                ++g.solver.row;
            }
            a = 1;
            step = Step::Try;
            break;
        case Step::Back:
            if (c == 1 && r == 1) {
                endSearch(g);
                return;
            }
            if (--g.solver.col == 0) {
                g.solver.col = n;
                --g.solver.row;
            }
            if (isSearchCell(g.puzzle, g.solver.col, g.solver.row)) {
                a = takeBack(g.puzzle, g.solver.col, g.solver.row);
                step = Step::Try;
            }
            break;
        }
    }
}

void beginSolverRun(Game& g)
{
    g.changes.say("solving puzzle....");
    if (g.solver.status != SolveStatus::Exhausted && !g.solver.search)
        g.solver.search.emplace(g.puzzle);
}

bool solverSlice(Game& g, std::uint64_t steps)
{
    if (g.solver.status != SolveStatus::Exhausted) {
        switch (g.solver.search->run(g.puzzle, steps)) {
        case SolutionSearch::Outcome::Unfinished:
            return false;
        case SolutionSearch::Outcome::Solution:
            g.solver.status = SolveStatus::SolutionShown;
            g.solver.col = g.puzzle.size;
            g.solver.row = g.puzzle.size;
            break;
        case SolutionSearch::Outcome::Exhausted:
            g.solver.status = SolveStatus::Exhausted;
            break;
        }
    }
    std::string text;
    if (g.solver.status == SolveStatus::SolutionShown) {
        if (g.solver.solutionCount < MaxSolutionCount)
            ++g.solver.solutionCount;
        text = "solved (" + std::to_string(g.solver.solutionCount) + ")";
    } else {
        text = "no solution";
    }
    g.changes.say(text + std::string(EndHint));
    return true;
}

void showSolverProgress(Game& g)
{
    const int percent = g.solver.search ? int(g.solver.search->progress() * 100) : 0;
    g.changes.say("still solving...." + std::to_string(percent) + "% of the search done"
                  + std::string(StopHint));
}

void stopSolverRun(Game& g)
{
    g.changes.say(std::string("solving stopped, the grid is as before")
                  + "  (press GO to go on, CLEAR to end computer solving)");
}

void runSolver(Game& g)
{
    beginSolverRun(g);
    while (!solverSlice(g, SolverSliceSteps)) { }
}

void dropSearch(Game& g) { g.solver.search.reset(); }
