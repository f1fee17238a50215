// The resumable backtracking search and the "GO" button.

#include "model_fixture.h"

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
void ExpectExactFreeSets()
{
    for (int i = 1; i <= gamesize; ++i) {
        TMask row = fullmask;
        TMask col = fullmask;
        for (int j = 1; j <= gamesize; ++j) {
            if (game[j][i].nr > 1)
                row &= static_cast<TMask>(~game[j][i].nr);
            if (game[i][j].nr > 1)
                col &= static_cast<TMask>(~game[i][j].nr);
        }
        EXPECT_EQ(rowfree[i], row) << "row " << i;
        EXPECT_EQ(colfree[i], col) << "column " << i;
    }
}

TEST_F(Solver, FirstSolutionOfTheEmptyFourByFour)
{
    Enter(EmptyPuzzleText(4));
    gamemode = gmComp;
    RunSolver();
    EXPECT_EQ(Numbers(), "1234\n2143\n3412\n4321\n");
    EXPECT_EQ(Origins(), "SSSS\nSSSS\nSSSS\nSSSS\n");
    EXPECT_EQ(solvestate, 1);
    EXPECT_EQ(solvecol, 4);
    EXPECT_EQ(solverow, 4);
    EXPECT_EQ(solutioncount, 1);
    EXPECT_EQ(view.calls,
              (std::vector<std::string> {"ShowMessage solving puzzle....", "ProcessMessages",
                                         "ShowMessage solved (1)" + tail, "PaintCells"}));
    ExpectExactFreeSets();
}

TEST_F(Solver, EveryPressGivesTheNextSolutionUntilNoneIsLeft)
{
    Enter(EmptyPuzzleText(4));
    std::set<std::string> solutions;
    for (int press = 1; press <= 576; ++press) {
        view.Clear();
        RunSolver();
        ASSERT_EQ(solvestate, 1) << "press " << press;
        ASSERT_TRUE(IsSolved()) << Numbers();
        solutions.insert(Numbers());
        const int shown = press < 200 ? press : 200;
        ASSERT_EQ(view.message, "solved (" + std::to_string(shown) + ")" + tail);
    }
    EXPECT_EQ(solutions.size(), 576u);
    ExpectExactFreeSets();

    RunSolver();
    EXPECT_EQ(solvestate, 2);
    EXPECT_EQ(view.message, exhausted);
    EXPECT_EQ(Numbers(), "0000\n0000\n0000\n0000\n");
    EXPECT_EQ(Origins(), "PPPP\nPPPP\nPPPP\nPPPP\n");
    EXPECT_EQ(solutioncount, 200);
    ExpectExactFreeSets();

    view.Clear();
    RunSolver(); // exhausted stays exhausted
    EXPECT_EQ(solvestate, 2);
    EXPECT_EQ(Numbers(), "0000\n0000\n0000\n0000\n");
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
        const std::string before = Numbers();
        RunSolver();
        if (*c.first) {
            EXPECT_EQ(Numbers(), c.first) << c.name;
            EXPECT_TRUE(IsSolved()) << c.name;
        } else {
            EXPECT_EQ(view.message, exhausted) << c.name;
            EXPECT_EQ(Numbers(), before) << c.name;
            EXPECT_EQ(game[2][1].origin, ogGiven) << c.name;
        }
        solvestate = 0;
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
    RunSolver();
    EXPECT_EQ(view.message, "solved (1)" + tail);
    EXPECT_EQ(Numbers(), "1234\n2143\n3412\n4321\n");
    RunSolver();
    EXPECT_EQ(view.message, exhausted);
    EXPECT_EQ(Numbers(), "1234\n2143\n3412\n4321\n");
    EXPECT_EQ(Origins(), "GGGG\nGGGG\nGGGG\nGGGG\n");
}

TEST_F(Solver, SolverCellsKeepTheirOptions)
{
    Enter(EmptyPuzzleText(4));
    game[2][3].options = Set({1, 3});
    RunSolver();
    EXPECT_EQ(game[2][3].options, Set({1, 3}));
    EXPECT_EQ(game[1][1].options, fullmask);
    EXPECT_GT(game[2][3].nr, 1);
}

TEST_F(Solver, PlayerNumbersStayFixed)
{
    Enter(EmptyPuzzleText(4));
    Put(1, 1, 4, ogPlayer);
    CalcAllOptions();
    RunSolver();
    EXPECT_EQ(Numbers(), "4123\n1234\n2341\n3412\n");
    EXPECT_EQ(game[1][1].origin, ogPlayer);
}

TEST_F(Solver, ALeftoverSolverNumberIsSearchedAgain)
{
    // A file saved during a computer solution brings solver numbers back as they stood.
    Enter(EmptyPuzzleText(4));
    Put(1, 1, 4, ogSolver);
    CalcAllOptions();
    RunSolver();
    EXPECT_EQ(Numbers(), "1234\n2143\n3412\n4321\n");
    ExpectExactFreeSets();
}

// Runs the search on a real puzzle to the end; every solution found must be valid.
int CountSolutions(const TextPuzzle& puzzle)
{
    EnterPuzzle(puzzle);
    solvestate = 0;
    int solutions = 0;
    for (SolveGame(); solvestate == 1; SolveGame()) {
        ++solutions;
        EXPECT_TRUE(IsSolved()) << puzzle.name << "\n" << Numbers();
    }
    ExpectExactFreeSets();
    std::string givens; // an ended search leaves only these
    for (const std::string& line : puzzle.givens)
        givens += line + "\n";
    EXPECT_EQ(Numbers(), givens) << puzzle.name;
    return solutions;
}

// The larger puzzles of these sets take this plain search minutes each; the benchmarks run some.
TEST_F(Solver, UniquePuzzlesHaveExactlyOneSolution)
{
    for (const TextPuzzle& puzzle : LoadPuzzles("usp.txt")) {
        if (puzzle.size <= 6) {
            EXPECT_EQ(CountSolutions(puzzle), 1) << puzzle.name;
        }
    }
    const auto more = LoadPuzzles("hcmus.txt");
    for (std::size_t i = 0; i < 10; ++i) // the input-10 versions are the slow ones
        EXPECT_EQ(CountSolutions(more.at(i)), 1) << more[i].name;
}

} // namespace
