#include "model/solver.h"

#include "model/game_view.h"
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

bool IsSearchCell(const TPuzzle& p, int c, int r) { return p.game[c][r].origin == ogSolver; }

void Place(TPuzzle& p, int c, int r, TMask a)
{
    p.rowfree[r] &= static_cast<TMask>(~a);
    p.colfree[c] &= static_cast<TMask>(~a);
    p.game[c][r].nr = a;
}

TMask TakeBack(TPuzzle& p, int c, int r)
{
    const auto a = static_cast<TMask>(p.game[c][r].nr & p.fullmask);
    p.colfree[c] |= a;
    p.rowfree[r] |= a;
    p.game[c][r].nr = 1;
    return a;
}

// True when `sign` (this side's view of the pair) is broken by `mine` against `theirs`.
// Masks of single numbers compare as the numbers do.
bool Breaks(std::uint8_t sign, TMask mine, TMask theirs)
{
    return (sign == sgLess && mine > theirs) || (sign == sgGreater && mine < theirs);
}

// Signs towards cells already holding a number: the left and upper neighbours always do
// (cells are visited in order); the right and lower ones only when they are fixed. A sign
// towards a later search cell is tested from that cell's side.
bool BreaksSigns(const TPuzzle& p, int c, int r, TMask a)
{
    const auto& game = p.game;
    const TCell& cell = game[c][r];
    if (c > 1 && Breaks(game[c - 1][r].hsign, game[c - 1][r].nr, a))
        return true;
    if (r > 1 && Breaks(game[c][r - 1].vsign, game[c][r - 1].nr, a))
        return true;
    if (c < p.gamesize && cell.hsign != sgNone && !IsSearchCell(p, c + 1, r)
        && Breaks(cell.hsign, a, game[c + 1][r].nr))
        return true;
    if (r < p.gamesize && cell.vsign != sgNone && !IsSearchCell(p, c, r + 1)
        && Breaks(cell.vsign, a, game[c][r + 1].nr))
        return true;
    return false;
}

void StartSearch(TGame& g)
{
    for (int c = 1; c <= g.gamesize; ++c)
        for (int r = 1; r <= g.gamesize; ++r) {
            TCell& cell = g.game[c][r];
            // A solver number left over (a file saved during a computer solution) would be
            // overwritten without going back into the free sets; it is searched again instead.
            if (cell.origin == ogSolver && cell.nr > 1)
                TakeBack(g, c, r);
            if (cell.nr == 1)
                cell.origin = ogSolver;
        }
    g.solvecol = 1;
    g.solverow = 1;
}

void EndSearch(TGame& g)
{
    g.solvestate = 2;
    for (int c = 1; c <= g.gamesize; ++c)
        for (int r = 1; r <= g.gamesize; ++r)
            if (g.game[c][r].origin == ogSolver) {
                g.game[c][r].origin = ogPlayer;
                g.game[c][r].nr = 1;
            }
}

} // namespace

void SolveGame(TGame& g)
{
    TMask a = 1; // the number tried at the current cell; 1 = none yet
    Step step = Step::Try;
    switch (g.solvestate) {
    case 2:
        return;
    case 1:
        // On from the solution shown: the last cell gets no other number, the search backs up.
        if (IsSearchCell(g, g.solvecol, g.solverow))
            TakeBack(g, g.solvecol, g.solverow);
        step = Step::Back;
        break;
    default:
        StartSearch(g);
        break;
    }

    const std::uint8_t n = g.gamesize;
    const auto allTried = NumberBit(n);
    for (;;) {
        const int c = g.solvecol;
        const int r = g.solverow;
        switch (step) {
        case Step::Try:
            if (a == allTried) {
                step = Step::Back;
            } else if (!IsSearchCell(g, c, r)) {
                step = Step::Next;
            } else {
                a = static_cast<TMask>(a << 1);
                if ((a & g.colfree[c] & g.rowfree[r]) && !BreaksSigns(g, c, r, a)) {
                    Place(g, c, r, a);
                    step = Step::Next;
                }
            }
            break;
        case Step::Next:
            if (c == n && r == n) {
                g.solvestate = 1;
                return;
            }
            if (++g.solvecol > n) {
                g.solvecol = 1;
                ++g.solverow;
            }
            a = 1;
            step = Step::Try;
            break;
        case Step::Back:
            if (c == 1 && r == 1) {
                EndSearch(g);
                return;
            }
            if (--g.solvecol == 0) {
                g.solvecol = n;
                --g.solverow;
            }
            if (IsSearchCell(g, g.solvecol, g.solverow)) {
                a = TakeBack(g, g.solvecol, g.solverow);
                step = Step::Try;
            }
            break;
        }
    }
}

void BeginSolverRun(TGame& g)
{
    g.View().ShowMessage("solving puzzle....");
    g.View().ProcessMessages();
    if (g.solvestate != 2 && !g.search)
        g.search.emplace(g);
}

bool SolverSlice(TGame& g, std::uint64_t steps)
{
    if (g.solvestate != 2) {
        switch (g.search->Run(g, steps)) {
        case SolutionSearch::Outcome::Unfinished:
            return false;
        case SolutionSearch::Outcome::Solution:
            g.solvestate = 1;
            g.solvecol = g.gamesize;
            g.solverow = g.gamesize;
            break;
        case SolutionSearch::Outcome::Exhausted:
            g.solvestate = 2;
            break;
        }
    }
    std::string text;
    if (g.solvestate == 1) {
        if (g.solutioncount < MaxSolutionCount)
            ++g.solutioncount;
        text = "solved (" + std::to_string(g.solutioncount) + ")";
    } else {
        text = "no solutíon";
    }
    g.View().ShowMessage(text + std::string(EndHint));
    g.View().PaintCells();
    return true;
}

void ShowSolverProgress(TGame& g)
{
    const int percent = g.search ? int(g.search->Progress() * 100) : 0;
    g.View().ShowMessage("still solving...." + std::to_string(percent) + "% of the search done"
                         + std::string(StopHint));
}

void StopSolverRun(TGame& g)
{
    g.View().ShowMessage(std::string("solving stopped, the grid is as before")
                         + "  (press GO to go on, CLEAR to end computer solving)");
}

void RunSolver(TGame& g)
{
    BeginSolverRun(g);
    while (!SolverSlice(g, SolverSliceSteps)) { }
}

void DropSearch(TGame& g) { g.search.reset(); }
