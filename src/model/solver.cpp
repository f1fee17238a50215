#include "model/solver.h"

#include "model/game_view.h"
#include "model/numbers.h"
#include "model/state.h"

#include <string>

namespace {

constexpr std::uint8_t MaxSolutionCount = 200;

// Where the search goes next; the search is resumable, so it is a loop over these rather
// than a recursion.
enum class Step { Try, Next, Back };

bool IsSearchCell(int c, int r) { return game[c][r].origin == ogSolver; }

void Place(int c, int r, TMask a)
{
    rowfree[r] &= static_cast<TMask>(~a);
    colfree[c] &= static_cast<TMask>(~a);
    game[c][r].nr = a;
}

TMask TakeBack(int c, int r)
{
    const auto a = static_cast<TMask>(game[c][r].nr & fullmask);
    colfree[c] |= a;
    rowfree[r] |= a;
    game[c][r].nr = 1;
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
bool BreaksSigns(int c, int r, TMask a)
{
    const TCell& cell = game[c][r];
    if (c > 1 && Breaks(game[c - 1][r].hsign, game[c - 1][r].nr, a))
        return true;
    if (r > 1 && Breaks(game[c][r - 1].vsign, game[c][r - 1].nr, a))
        return true;
    if (c < gamesize && cell.hsign != sgNone && !IsSearchCell(c + 1, r)
        && Breaks(cell.hsign, a, game[c + 1][r].nr))
        return true;
    if (r < gamesize && cell.vsign != sgNone && !IsSearchCell(c, r + 1)
        && Breaks(cell.vsign, a, game[c][r + 1].nr))
        return true;
    return false;
}

void StartSearch()
{
    for (int c = 1; c <= gamesize; ++c)
        for (int r = 1; r <= gamesize; ++r) {
            TCell& cell = game[c][r];
            // A solver number left over (a file saved during a computer solution) would be
            // overwritten without going back into the free sets; it is searched again instead.
            if (cell.origin == ogSolver && cell.nr > 1)
                TakeBack(c, r);
            if (cell.nr == 1)
                cell.origin = ogSolver;
        }
    solvecol = 1;
    solverow = 1;
}

void EndSearch()
{
    solvestate = 2;
    for (int c = 1; c <= gamesize; ++c)
        for (int r = 1; r <= gamesize; ++r)
            if (game[c][r].origin == ogSolver) {
                game[c][r].origin = ogPlayer;
                game[c][r].nr = 1;
            }
}

} // namespace

void SolveGame()
{
    TMask a = 1; // the number tried at the current cell; 1 = none yet
    Step step = Step::Try;
    switch (solvestate) {
    case 2:
        return;
    case 1:
        // On from the solution shown: the last cell gets no other number, the search backs up.
        if (IsSearchCell(solvecol, solverow))
            TakeBack(solvecol, solverow);
        step = Step::Back;
        break;
    default:
        StartSearch();
        break;
    }

    const auto allTried = NumberBit(gamesize);
    for (;;) {
        const int c = solvecol;
        const int r = solverow;
        switch (step) {
        case Step::Try:
            if (a == allTried) {
                step = Step::Back;
            } else if (!IsSearchCell(c, r)) {
                step = Step::Next;
            } else {
                a = static_cast<TMask>(a << 1);
                if ((a & colfree[c] & rowfree[r]) && !BreaksSigns(c, r, a)) {
                    Place(c, r, a);
                    step = Step::Next;
                }
            }
            break;
        case Step::Next:
            if (c == gamesize && r == gamesize) {
                solvestate = 1;
                return;
            }
            if (++solvecol > gamesize) {
                solvecol = 1;
                ++solverow;
            }
            a = 1;
            step = Step::Try;
            break;
        case Step::Back:
            if (c == 1 && r == 1) {
                EndSearch();
                return;
            }
            if (--solvecol == 0) {
                solvecol = gamesize;
                --solverow;
            }
            if (IsSearchCell(solvecol, solverow)) {
                a = TakeBack(solvecol, solverow);
                step = Step::Try;
            }
            break;
        }
    }
}

void RunSolver()
{
    View().ShowMessage("solving puzzle....");
    View().ProcessMessages();
    SolveGame();
    std::string text;
    if (solvestate == 1) {
        if (solutioncount < MaxSolutionCount)
            ++solutioncount;
        text = "solved (" + std::to_string(solutioncount) + ")";
    } else if (solvestate == 2) {
        text = "no solutíon";
    }
    View().ShowMessage(text + "  (press CLEAR to end computer solving)");
    View().PaintCells();
}
