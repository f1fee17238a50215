// The resumable backtracking search and the "GO" button.

#include "model_fixture.h"

#include "model/game_modes.h"
#include "model/grid.h"
#include "model/numbers.h"
#include "model/solver.h"

#include <set>

namespace {

using namespace modeltest;
using Solver = ModelFixture;

const std::string tail = "  (press CLEAR to end computer solving)";
// Built from `tail`, which therefore has to stay above it: strings in one file are set up in the
// order they are written.
const std::string exhausted = "no solution" + tail;

// The free sets the grid's numbers call for.
void expectExactFreeSets(const Puzzle& g)
{
    // i is a row in one half of the work and a column in the other, so one pass checks both kinds
    // of set. Taking a bit out twice changes nothing, so repeated numbers do no harm.
    for (int i = 1; i <= g.size; ++i) {
        NumberSet row = g.allNumbers;
        NumberSet col = g.allNumbers;
        for (int j = 1; j <= g.size; ++j) {
            if (g.cells[j][i].holdsNumber())
                row &= static_cast<NumberSet>(~g.cells[j][i].number);
            if (g.cells[i][j].holdsNumber())
                col &= static_cast<NumberSet>(~g.cells[i][j].number);
        }
        EXPECT_EQ(g.rowFree[i], row) << "row " << i;
        EXPECT_EQ(g.colFree[i], col) << "column " << i;
    }
}

TEST_F(Solver, FirstSolutionOfTheEmptyFourByFour)
{
    enter(emptyPuzzleText(4));
    g.play.mode = GameMode::Comp;
    runSolver(g);
    // The smallest grid in reading order: each cell has the lowest number that can still lead to a
    // solution.
    EXPECT_EQ(numbers(g.puzzle), "1234\n2143\n3412\n4321\n");
    EXPECT_EQ(origins(g.puzzle), "SSSS\nSSSS\nSSSS\nSSSS\n");
    EXPECT_EQ(g.solver.status, SolveStatus::SolutionShown);
    // After a solution the search stands on the last cell, from where the next press goes on
    // backwards.
    EXPECT_EQ(g.solver.col, 4);
    EXPECT_EQ(g.solver.row, 4);
    EXPECT_EQ(g.solver.solutionCount, 1);
    EXPECT_EQ(g.changes.message, "solved (1)" + tail);
    expectExactFreeSets(g.puzzle);
}

TEST_F(Solver, EveryPressGivesTheNextSolutionUntilNoneIsLeft)
{
    enter(emptyPuzzleText(4));
    std::set<std::string> solutions;
    for (int press = 1; press <= 576; ++press) {
        // Clears the message of the press before, so the one checked below must come from this
        // press.
        g.takeChanges();
        runSolver(g);
        ASSERT_EQ(g.solver.status, SolveStatus::SolutionShown) << "press " << press;
        ASSERT_TRUE(isSolved(g.puzzle)) << numbers(g.puzzle);
        solutions.insert(numbers(g.puzzle));
        // The counter stops at 200, but the search does not: all 576 solutions are still shown, as
        // the set of different grids proves.
        const int shown = press < 200 ? press : 200;
        ASSERT_EQ(g.changes.message, "solved (" + std::to_string(shown) + ")" + tail);
    }
    EXPECT_EQ(solutions.size(), 576u);
    expectExactFreeSets(g.puzzle);

    // Press 577 finds nothing more. The solver's numbers leave the grid, the cells go back to the
    // player and the free sets are full again.
    runSolver(g);
    EXPECT_EQ(g.solver.status, SolveStatus::Exhausted);
    EXPECT_EQ(g.changes.message, exhausted);
    EXPECT_EQ(numbers(g.puzzle), "0000\n0000\n0000\n0000\n");
    EXPECT_EQ(origins(g.puzzle), "PPPP\nPPPP\nPPPP\nPPPP\n");
    EXPECT_EQ(g.solver.solutionCount, 200);
    expectExactFreeSets(g.puzzle);

    g.takeChanges();
    runSolver(g); // exhausted stays exhausted
    EXPECT_EQ(g.solver.status, SolveStatus::Exhausted);
    EXPECT_EQ(numbers(g.puzzle), "0000\n0000\n0000\n0000\n");
    EXPECT_EQ(g.changes.message, exhausted);
}

struct SignedCase
{
    const char* name;
    const char* puzzle;
    const char* first; // the first solution's rows, or "" for none
};

// In the first case A1 can't be 1, as nothing is smaller, so it starts with 2 and its neighbour
// must be 1. In the last case A1 must be above the given 3, so only 4 is left.
const SignedCase signedCases[] = {
        {"greater right of A1", R"(
4
0000
0000
0000
0000
>..
...
...
...
....
....
....
)",
         "2134\n1243\n3412\n4321\n"},
        {"a fixed right neighbour bounds the cell", R"(
4
0100
0000
0000
0000
<..
...
...
...
....
....
....
)",
         ""},
        {"greater below A1", R"(
4
0000
0000
0000
0000
...
...
...
...
v...
....
....
)",
         "2134\n1243\n3412\n4321\n"},
        {"a fixed lower neighbour bounds the cell", R"(
4
0000
3000
0000
0000
...
...
...
...
v...
....
....
)",
         "4123\n3214\n1342\n2431\n"},
};

TEST_F(Solver, SignsPruneTheSearch)
{
    for (const SignedCase& c : signedCases) {
        enter(c.puzzle);
        const std::string before = numbers(g.puzzle);
        runSolver(g);
        // An empty string marks a puzzle without a solution, and the grid must then look as it did
        // before the press.
        if (*c.first) {
            EXPECT_EQ(numbers(g.puzzle), c.first) << c.name;
            EXPECT_TRUE(isSolved(g.puzzle)) << c.name;
        } else {
            EXPECT_EQ(g.changes.message, exhausted) << c.name;
            EXPECT_EQ(numbers(g.puzzle), before) << c.name;
            // Fits the one puzzle without a solution, whose given is at column 2, row 1. Another
            // such case would need a given in the same place.
            EXPECT_EQ(g.puzzle.cells[2][1].origin, Origin::Given) << c.name;
        }
        g.solver.status = SolveStatus::Idle; // as leaving mode comp leaves it
        // The search belongs to the puzzle just tried and must not be carried over to the next
        // one.
        dropSearch(g);
    }
}

TEST_F(Solver, AFullGridIsOneSolutionEvenWhenItBreaksASign)
{
    const char* const full = R"(
4
1234
2143
3412
4321
>..
...
...
...
....
....
....
)";
    enter(full);
    runSolver(g);
    EXPECT_EQ(g.changes.message, "solved (1)" + tail);
    EXPECT_EQ(numbers(g.puzzle), "1234\n2143\n3412\n4321\n");
    // With no cell to change, the second press has no other grid to offer. The givens stay, since
    // only solver numbers are taken out.
    runSolver(g);
    EXPECT_EQ(g.changes.message, exhausted);
    EXPECT_EQ(numbers(g.puzzle), "1234\n2143\n3412\n4321\n");
    EXPECT_EQ(origins(g.puzzle), "GGGG\nGGGG\nGGGG\nGGGG\n");
}

TEST_F(Solver, SolverCellsKeepTheirOptions)
{
    enter(emptyPuzzleText(4));
    // A set that differs from the other cells' options, so a search that writes to the options
    // would be noticed.
    g.puzzle.cells[2][3].options = setOf({1, 3});
    runSolver(g);
    EXPECT_EQ(g.puzzle.cells[2][3].options, setOf({1, 3}));
    EXPECT_EQ(g.puzzle.cells[1][1].options, g.puzzle.allNumbers);
    // An empty cell holds the value 1, so anything larger means that a number was filled in.
    EXPECT_GT(g.puzzle.cells[2][3].number, 1);
}

TEST_F(Solver, PlayerNumbersStayFixed)
{
    enter(emptyPuzzleText(4));
    put(g.puzzle, 1, 1, 4, Origin::Player);
    // The number was put in after the puzzle was entered, so the options have to be worked out
    // again.
    calcAllOptions(g.puzzle);
    runSolver(g);
    EXPECT_EQ(numbers(g.puzzle), "4123\n1234\n2341\n3412\n");
    EXPECT_EQ(g.puzzle.cells[1][1].origin, Origin::Player);
}

TEST_F(Solver, ALeftoverSolverNumberIsSearchedAgain)
{
    // A file saved during a computer solution brings solver numbers back as they stood.
    enter(emptyPuzzleText(4));
    put(g.puzzle, 1, 1, 4, Origin::Solver);
    calcAllOptions(g.puzzle);
    runSolver(g);
    // The same grid as from an empty start: the 4 was taken out and its bits went back into the
    // free sets.
    EXPECT_EQ(numbers(g.puzzle), "1234\n2143\n3412\n4321\n");
    expectExactFreeSets(g.puzzle);
}

// Runs the search on a real puzzle to the end; every solution found must be valid.
int countSolutions(Game& g, const TextPuzzle& puzzle)
{
    enterPuzzle(g, puzzle);
    // The same game is used for one puzzle after another, and the last one left it exhausted, a
    // state in which no new solution is looked for.
    g.solver.status = SolveStatus::Idle;
    int solutions = 0;
    for (solveGame(g); g.solver.status == SolveStatus::SolutionShown; solveGame(g)) {
        ++solutions;
        EXPECT_TRUE(isSolved(g.puzzle)) << puzzle.name << "\n" << numbers(g.puzzle);
    }
    expectExactFreeSets(g.puzzle);
    // Player and solver numbers must both be gone, so the grid is compared with the text the
    // puzzle came from.
    std::string givens; // an ended search leaves only these
    for (const std::string& line : puzzle.givens)
        givens += line + "\n";
    EXPECT_EQ(numbers(g.puzzle), givens) << puzzle.name;
    return solutions;
}

// The larger puzzles of these sets take this plain search minutes each; the benchmarks run some.
TEST_F(Solver, UniquePuzzlesHaveExactlyOneSolution)
{
    for (const TextPuzzle& puzzle : loadPuzzles("usp.txt")) {
        if (puzzle.size <= 6) {
            EXPECT_EQ(countSolutions(g, puzzle), 1) << puzzle.name;
        }
    }
    const auto more = loadPuzzles("hcmus.txt");
    // The first use of an entry goes through at(), so a file with too few puzzles throws before
    // the unchecked access.
    for (std::size_t i = 0; i < 10; ++i) // the input-10 versions are the slow ones
        EXPECT_EQ(countSolutions(g, more.at(i)), 1) << more[i].name;
}

// How many presses come before the press of `puzzle` that takes the search the most steps,
// counting only presses after the first `from`.
int longestPress(const TextPuzzle& puzzle, int from = 0)
{
    Game g;
    enterPuzzle(g, puzzle);
    int longest = 0;
    std::uint64_t most = 0;
    for (int before = 0; g.solver.status != SolveStatus::Exhausted; ++before) {
        // There is no search before the first press, so the count starts at 0. Work adds up over
        // all presses, and the cost of one press is the difference.
        const std::uint64_t done = g.solver.search ? g.solver.search->work() : 0;
        runSolver(g);
        // Only a strictly larger cost replaces the record, so the earliest of equally long presses
        // is returned. The press that finds the end counts as well.
        if (before >= from && g.solver.search->work() - done > most) {
            most = g.solver.search->work() - done;
            longest = before;
        }
    }
    return longest;
}

TEST_F(Solver, APressInSlicesShowsWhatAWholePressShows)
{
    const TextPuzzle hard = loadPuzzles("hpc9.txt").at(2); // 295 solutions, some far apart
    const int longest = longestPress(hard);
    Game whole;
    enterPuzzle(whole, hard);
    enterPuzzle(g, hard);
    // Brings both games to the point just before the longest press, where slices have the most to
    // interrupt.
    for (int press = 0; press < longest; ++press) {
        runSolver(whole);
        runSolver(g);
    }
    // The press after it is checked too, as a sliced press might show the right grid and still
    // leave the search in a wrong place.
    for (int press : {longest, longest + 1}) {
        runSolver(whole);
        g.takeChanges();
        beginSolverRun(g);
        EXPECT_EQ(g.changes.message, "solving puzzle....");
        int slices = 1;
        while (!solverSlice(g, 1))
            ++slices;
        // Only the longest press is sure to need several slices. The one after it may be done in
        // the first.
        if (press == longest) {
            EXPECT_GT(slices, 3);
        }
        EXPECT_EQ(numbers(g.puzzle), numbers(whole.puzzle)) << "press " << press;
        EXPECT_EQ(g.solver.status, whole.solver.status);
    }
}

TEST_F(Solver, AStoppedPressLeavesTheGridAndTheNextGoesOnFromThere)
{
    const TextPuzzle hard = loadPuzzles("hpc9.txt").at(2);
    Game whole;
    enterPuzzle(whole, hard);
    runSolver(whole);
    enterPuzzle(g, hard);
    const std::string start = numbers(g.puzzle) + origins(g.puzzle);

    beginSolverRun(g);
    // Five steps must be too few for the first solution, or there would be nothing left to stop.
    ASSERT_FALSE(solverSlice(g, 5));
    showSolverProgress(g);
    const std::string progress = g.changes.message.value_or("");
    // Searching backwards from position 0 can only match at the start, so this tests how the
    // message begins.
    EXPECT_EQ(progress.rfind("still solving....", 0), 0u) << progress;
    EXPECT_NE(progress.find("% of the search done  (press ESC or CLEAR to stop)"),
              std::string::npos);
    stopSolverRun(g);
    EXPECT_EQ(g.changes.message,
              "solving stopped, the grid is as before  (press GO to go on, CLEAR to "
              "end computer solving)");
    EXPECT_EQ(numbers(g.puzzle) + origins(g.puzzle), start);
    // No solution was on show before this press, so stopping goes back to Idle and not to
    // SolutionShown.
    EXPECT_EQ(g.solver.status, SolveStatus::Idle);
    const std::uint64_t done = g.solver.search->work();

    runSolver(g);
    EXPECT_EQ(numbers(g.puzzle), numbers(whole.puzzle));
    EXPECT_EQ(g.changes.message, "solved (1)" + tail);
    // The grid alone could also come from a search begun anew. The work count must go on from its
    // old value as well.
    EXPECT_GT(g.solver.search->work(), done) << "the search went on from where it stopped";
}

TEST_F(Solver, AStopAfterASolutionKeepsItShown)
{
    // More solutions than the search keeps from its first press: later presses search too.
    const TextPuzzle hard = puzzleFromText(emptyPuzzleText(4));
    // The first press is left out, so at least one solution is on show when the sliced press
    // begins.
    const int longest = longestPress(hard, 1);
    enterPuzzle(g, hard);
    for (int press = 0; press < longest; ++press)
        runSolver(g);
    const std::string shown = numbers(g.puzzle);
    beginSolverRun(g);
    ASSERT_FALSE(solverSlice(g, 1));
    stopSolverRun(g);
    EXPECT_EQ(numbers(g.puzzle), shown);
    // A stop brings back the state from before the press, here a shown solution.
    EXPECT_EQ(g.solver.status, SolveStatus::SolutionShown);
    runSolver(g);
    // The stopped press adds nothing to the count, so after `longest` presses the next solution is
    // number longest + 1. This holds only up to 200, where the counter stops.
    EXPECT_EQ(g.changes.message, "solved (" + std::to_string(longest + 1) + ")" + tail);

    Game fresh;
    enterPuzzle(fresh, hard);
    // One press more than before the stop, none of them interrupted, so both games must show the
    // same solution.
    for (int press = 0; press <= longest; ++press)
        runSolver(fresh);
    EXPECT_EQ(numbers(g.puzzle), numbers(fresh.puzzle));
}

TEST_F(Solver, LeavingModeCompForgetsTheSearch)
{
    enter(emptyPuzzleText(4));
    runSolver(g);
    setGameMode(g, GameMode::Play);
    // The search goes together with the mode. If it were kept, the press below would show the
    // second solution.
    EXPECT_FALSE(g.solver.search);
    setGameMode(g, GameMode::Comp);
    runSolver(g);
    EXPECT_EQ(numbers(g.puzzle), "1234\n2143\n3412\n4321\n")
            << "a new search from the first solution";
}

} // namespace
