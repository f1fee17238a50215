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
const std::string exhausted = "no solut\xC3\xADon" + tail;

// The free sets the grid's numbers call for.
void ExpectExactFreeSets(const TPuzzle& g)
{
    for (int i = 1; i <= g.gamesize; ++i) {
        TMask row = g.fullmask;
        TMask col = g.fullmask;
        for (int j = 1; j <= g.gamesize; ++j) {
            if (g.game[j][i].nr > 1)
                row &= static_cast<TMask>(~g.game[j][i].nr);
            if (g.game[i][j].nr > 1)
                col &= static_cast<TMask>(~g.game[i][j].nr);
        }
        EXPECT_EQ(g.rowfree[i], row) << "row " << i;
        EXPECT_EQ(g.colfree[i], col) << "column " << i;
    }
}

TEST_F(Solver, FirstSolutionOfTheEmptyFourByFour)
{
    Enter(EmptyPuzzleText(4));
    g.gamemode = gmComp;
    RunSolver(g);
    EXPECT_EQ(Numbers(g), "1234\n2143\n3412\n4321\n");
    EXPECT_EQ(Origins(g), "SSSS\nSSSS\nSSSS\nSSSS\n");
    EXPECT_EQ(g.solvestate, 1);
    EXPECT_EQ(g.solvecol, 4);
    EXPECT_EQ(g.solverow, 4);
    EXPECT_EQ(g.solutioncount, 1);
    EXPECT_EQ(view.calls,
              (std::vector<std::string> {"ShowMessage solving puzzle....", "ProcessMessages",
                                         "ShowMessage solved (1)" + tail, "PaintCells"}));
    ExpectExactFreeSets(g);
}

TEST_F(Solver, EveryPressGivesTheNextSolutionUntilNoneIsLeft)
{
    Enter(EmptyPuzzleText(4));
    std::set<std::string> solutions;
    for (int press = 1; press <= 576; ++press) {
        view.Clear();
        RunSolver(g);
        ASSERT_EQ(g.solvestate, 1) << "press " << press;
        ASSERT_TRUE(IsSolved(g)) << Numbers(g);
        solutions.insert(Numbers(g));
        const int shown = press < 200 ? press : 200;
        ASSERT_EQ(view.message, "solved (" + std::to_string(shown) + ")" + tail);
    }
    EXPECT_EQ(solutions.size(), 576u);
    ExpectExactFreeSets(g);

    RunSolver(g);
    EXPECT_EQ(g.solvestate, 2);
    EXPECT_EQ(view.message, exhausted);
    EXPECT_EQ(Numbers(g), "0000\n0000\n0000\n0000\n");
    EXPECT_EQ(Origins(g), "PPPP\nPPPP\nPPPP\nPPPP\n");
    EXPECT_EQ(g.solutioncount, 200);
    ExpectExactFreeSets(g);

    view.Clear();
    RunSolver(g); // exhausted stays exhausted
    EXPECT_EQ(g.solvestate, 2);
    EXPECT_EQ(Numbers(g), "0000\n0000\n0000\n0000\n");
    EXPECT_EQ(view.message, exhausted);
}

struct SignedCase
{
    const char* name;
    const char* puzzle;
    const char* first; // the first solution's rows, or "" for none
};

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
        Enter(c.puzzle);
        const std::string before = Numbers(g);
        RunSolver(g);
        if (*c.first) {
            EXPECT_EQ(Numbers(g), c.first) << c.name;
            EXPECT_TRUE(IsSolved(g)) << c.name;
        } else {
            EXPECT_EQ(view.message, exhausted) << c.name;
            EXPECT_EQ(Numbers(g), before) << c.name;
            EXPECT_EQ(g.game[2][1].origin, ogGiven) << c.name;
        }
        g.solvestate = 0; // as leaving mode comp leaves it
        DropSearch(g);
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
    Enter(full);
    RunSolver(g);
    EXPECT_EQ(view.message, "solved (1)" + tail);
    EXPECT_EQ(Numbers(g), "1234\n2143\n3412\n4321\n");
    RunSolver(g);
    EXPECT_EQ(view.message, exhausted);
    EXPECT_EQ(Numbers(g), "1234\n2143\n3412\n4321\n");
    EXPECT_EQ(Origins(g), "GGGG\nGGGG\nGGGG\nGGGG\n");
}

TEST_F(Solver, SolverCellsKeepTheirOptions)
{
    Enter(EmptyPuzzleText(4));
    g.game[2][3].options = Set({1, 3});
    RunSolver(g);
    EXPECT_EQ(g.game[2][3].options, Set({1, 3}));
    EXPECT_EQ(g.game[1][1].options, g.fullmask);
    EXPECT_GT(g.game[2][3].nr, 1);
}

TEST_F(Solver, PlayerNumbersStayFixed)
{
    Enter(EmptyPuzzleText(4));
    Put(g, 1, 1, 4, ogPlayer);
    CalcAllOptions(g);
    RunSolver(g);
    EXPECT_EQ(Numbers(g), "4123\n1234\n2341\n3412\n");
    EXPECT_EQ(g.game[1][1].origin, ogPlayer);
}

TEST_F(Solver, ALeftoverSolverNumberIsSearchedAgain)
{
    // A file saved during a computer solution brings solver numbers back as they stood.
    Enter(EmptyPuzzleText(4));
    Put(g, 1, 1, 4, ogSolver);
    CalcAllOptions(g);
    RunSolver(g);
    EXPECT_EQ(Numbers(g), "1234\n2143\n3412\n4321\n");
    ExpectExactFreeSets(g);
}

// Runs the search on a real puzzle to the end; every solution found must be valid.
int CountSolutions(TGame& g, const TextPuzzle& puzzle)
{
    EnterPuzzle(g, puzzle);
    g.solvestate = 0;
    int solutions = 0;
    for (SolveGame(g); g.solvestate == 1; SolveGame(g)) {
        ++solutions;
        EXPECT_TRUE(IsSolved(g)) << puzzle.name << "\n" << Numbers(g);
    }
    ExpectExactFreeSets(g);
    std::string givens; // an ended search leaves only these
    for (const std::string& line : puzzle.givens)
        givens += line + "\n";
    EXPECT_EQ(Numbers(g), givens) << puzzle.name;
    return solutions;
}

// The larger puzzles of these sets take this plain search minutes each; the benchmarks run some.
TEST_F(Solver, UniquePuzzlesHaveExactlyOneSolution)
{
    for (const TextPuzzle& puzzle : LoadPuzzles("usp.txt")) {
        if (puzzle.size <= 6) {
            EXPECT_EQ(CountSolutions(g, puzzle), 1) << puzzle.name;
        }
    }
    const auto more = LoadPuzzles("hcmus.txt");
    for (std::size_t i = 0; i < 10; ++i) // the input-10 versions are the slow ones
        EXPECT_EQ(CountSolutions(g, more.at(i)), 1) << more[i].name;
}

// How many presses come before the press of `puzzle` that takes the search the most steps,
// counting only presses after the first `from`.
int LongestPress(const TextPuzzle& puzzle, int from = 0)
{
    TGame g;
    EnterPuzzle(g, puzzle);
    int longest = 0;
    std::uint64_t most = 0;
    for (int before = 0; g.solvestate != 2; ++before) {
        const std::uint64_t done = g.search ? g.search->Work() : 0;
        RunSolver(g);
        if (before >= from && g.search->Work() - done > most) {
            most = g.search->Work() - done;
            longest = before;
        }
    }
    return longest;
}

TEST_F(Solver, APressInSlicesShowsWhatAWholePressShows)
{
    const TextPuzzle hard = LoadPuzzles("hpc9.txt").at(2); // 295 solutions, some far apart
    const int longest = LongestPress(hard);
    TGame whole;
    EnterPuzzle(whole, hard);
    EnterPuzzle(g, hard);
    for (int press = 0; press < longest; ++press) {
        RunSolver(whole);
        RunSolver(g);
    }
    for (int press : {longest, longest + 1}) {
        RunSolver(whole);
        view.Clear();
        BeginSolverRun(g);
        int slices = 1;
        while (!SolverSlice(g, 1))
            ++slices;
        if (press == longest) {
            EXPECT_GT(slices, 3);
        }
        EXPECT_EQ(Numbers(g), Numbers(whole)) << "press " << press;
        EXPECT_EQ(g.solvestate, whole.solvestate);
        EXPECT_EQ(view.calls.front(), "ShowMessage solving puzzle....");
        EXPECT_EQ(view.Count("PaintCells"), 1) << "one repaint, at the end";
    }
}

TEST_F(Solver, AStoppedPressLeavesTheGridAndTheNextGoesOnFromThere)
{
    const TextPuzzle hard = LoadPuzzles("hpc9.txt").at(2);
    TGame whole;
    EnterPuzzle(whole, hard);
    RunSolver(whole);
    EnterPuzzle(g, hard);
    const std::string start = Numbers(g) + Origins(g);

    BeginSolverRun(g);
    ASSERT_FALSE(SolverSlice(g, 5));
    ShowSolverProgress(g);
    EXPECT_EQ(view.message.rfind("still solving....", 0), 0u) << view.message;
    EXPECT_NE(view.message.find("% of the search done  (press ESC or CLEAR to stop)"),
              std::string::npos);
    StopSolverRun(g);
    EXPECT_EQ(view.message,
              "solving stopped, the grid is as before  (press GO to go on, CLEAR to "
              "end computer solving)");
    EXPECT_EQ(Numbers(g) + Origins(g), start);
    EXPECT_EQ(g.solvestate, 0);
    const std::uint64_t done = g.search->Work();

    RunSolver(g);
    EXPECT_EQ(Numbers(g), Numbers(whole));
    EXPECT_EQ(view.message, "solved (1)" + tail);
    EXPECT_GT(g.search->Work(), done) << "the search went on from where it stopped";
}

TEST_F(Solver, AStopAfterASolutionKeepsItShown)
{
    const TextPuzzle hard = LoadPuzzles("hpc9.txt").at(2);
    const int longest = LongestPress(hard, 1);
    EnterPuzzle(g, hard);
    for (int press = 0; press < longest; ++press)
        RunSolver(g);
    const std::string shown = Numbers(g);
    BeginSolverRun(g);
    ASSERT_FALSE(SolverSlice(g, 1));
    StopSolverRun(g);
    EXPECT_EQ(Numbers(g), shown);
    EXPECT_EQ(g.solvestate, 1);
    RunSolver(g);
    EXPECT_EQ(view.message, "solved (" + std::to_string(longest + 1) + ")" + tail);

    TGame fresh;
    EnterPuzzle(fresh, hard);
    for (int press = 0; press <= longest; ++press)
        RunSolver(fresh);
    EXPECT_EQ(Numbers(g), Numbers(fresh));
}

TEST_F(Solver, LeavingModeCompForgetsTheSearch)
{
    Enter(EmptyPuzzleText(4));
    RunSolver(g);
    SetGameMode(g, gmPlay);
    EXPECT_FALSE(g.search);
    SetGameMode(g, gmComp);
    RunSolver(g);
    EXPECT_EQ(Numbers(g), "1234\n2143\n3412\n4321\n") << "a new search from the first solution";
}

} // namespace
