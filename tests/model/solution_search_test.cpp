// The fast search behind "GO" against the row-by-row search: the same grids in the same order.

#include "random_grid.h"
#include "written_search.h"

#include "model/numbers.h"
#include "model/solution_search.h"
#include "model/game.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace modeltest;
using Outcome = SolutionSearch::Outcome;

// Everything of the grid in use that a search may touch or read, as text for readable failures.
std::string Describe(const TPuzzle& p)
{
    std::string text = "size " + std::to_string(p.gamesize) + "\n";
    for (int r = 1; r <= p.gamesize; ++r) {
        for (int c = 1; c <= p.gamesize; ++c) {
            const TCell& cell = p.game[c][r];
            text += std::to_string(cell.nr) + "/" + std::to_string(cell.origin) + "/"
                    + std::to_string(cell.options) + "/" + std::to_string(cell.hsign)
                    + std::to_string(cell.vsign) + " ";
        }
        text += "| row free " + std::to_string(p.rowfree[r]) + " column free "
                + std::to_string(p.colfree[r]) + "\n";
    }
    return text;
}

// The fast search's whole run, in slices of `slice` steps, as the row-by-row search reports one.
WrittenSearchRun RunFastSearch(const TPuzzle& start, std::size_t maxSolutions,
                               std::uint64_t slice = ~std::uint64_t {0})
{
    WrittenSearchRun run;
    SolutionSearch search(start);
    TPuzzle puzzle = start;
    while (run.solutions.size() < maxSolutions) {
        const TPuzzle before = puzzle;
        const Outcome outcome = search.Run(puzzle, slice);
        if (outcome == Outcome::Unfinished) {
            EXPECT_EQ(Describe(puzzle), Describe(before)) << "a stopped slice changed the grid";
            continue;
        }
        if (outcome == Outcome::Exhausted) {
            run.ended = true;
            run.end = puzzle;
            break;
        }
        run.solutions.push_back(puzzle);
    }
    return run;
}

// Compares whole runs; returns the number of solutions.
std::size_t ExpectSameRun(const TPuzzle& start, std::size_t maxSolutions, const std::string& name)
{
    const WrittenSearchRun expected = RunWrittenSearch(start, maxSolutions);
    const WrittenSearchRun actual = RunFastSearch(start, maxSolutions);
    EXPECT_EQ(actual.solutions.size(), expected.solutions.size()) << name << "\n"
                                                                  << Describe(start);
    for (std::size_t i = 0; i < std::min(actual.solutions.size(), expected.solutions.size()); ++i) {
        if (Describe(actual.solutions[i]) != Describe(expected.solutions[i])) {
            ADD_FAILURE() << name << ": solution " << i + 1 << " differs\nexpected\n"
                          << Describe(expected.solutions[i]) << "actual\n"
                          << Describe(actual.solutions[i]) << "start\n"
                          << Describe(start);
            return expected.solutions.size();
        }
    }
    EXPECT_EQ(actual.ended, expected.ended) << name;
    if (actual.ended && expected.ended) {
        EXPECT_EQ(Describe(actual.end), Describe(expected.end)) << name;
    }
    return expected.solutions.size();
}

TPuzzle Entered(const std::string& text) { return EnteredPuzzle(Puzzle(text)); }

struct GridCase
{
    const char* name;
    std::function<TPuzzle()> start;
    std::size_t solutions; // as the row-by-row search shows them
};

const GridCase gridCases[] = {
        {"the empty 4 x 4", [] { return Entered(EmptyPuzzleText(4)); }, 576},
        {"signs and givens",
         [] {
             return Entered(R"(
5
00000
00300
00000
10000
00000
<...
..>.
....
....
...>
.....
..^..
v....
.....
)");
         },
         362},
        {"a sign between two givens is not checked",
         [] {
             return Entered(R"(
4
1200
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
)");
         },
         48},
        {"repeated givens leave their numbers in no free set",
         [] {
             return Entered(R"(
4
1100
2200
0000
0000
...
...
...
...
....
....
....
)");
         },
         8},
        {"a full grid is one solution though it breaks a sign",
         [] {
             return Entered(R"(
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
)");
         },
         1},
        {"a given against a sign: no solution",
         [] {
             return Entered(R"(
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
)");
         },
         0},
        {"player numbers stay",
         [] {
             TPuzzle p = Entered(EmptyPuzzleText(4));
             Place(p, 1, 1, 4, ogPlayer);
             Place(p, 3, 2, 2, ogPlayer);
             return p;
         },
         32},
        {"solver numbers from a file are searched again",
         [] {
             TPuzzle p = Entered(EmptyPuzzleText(4));
             Place(p, 1, 1, 4, ogSolver);
             Place(p, 2, 3, 1, ogSolver);
             Place(p, 3, 3, 2, ogGiven);
             return p;
         },
         144},
        {"the last cell had another number, never shown",
         [] {
             return Entered(R"(
4
0004
0000
0004
4040
...
...
...
...
....
....
....
)");
         },
         12}, // of 24 assignments
};

TEST(SolutionSearch, ShowsTheSameGridsAsTheRowByRowSearch)
{
    for (const GridCase& c : gridCases)
        EXPECT_EQ(ExpectSameRun(c.start(), 600, c.name), c.solutions) << c.name;
}

TEST(SolutionSearch, RandomGridsShowTheSameGridsAsTheRowByRowSearch)
{
    std::mt19937 rng(20240611);
    for (int i = 0; i < 4000; ++i) {
        const TPuzzle start = RandomGrid(rng);
        ExpectSameRun(start, 300, "random grid " + std::to_string(i));
        if (HasFailure())
            break;
    }
}

// The real puzzles on which the row-by-row search finds its first solution within a second in a
// Release build (under the sanitizers these take about a minute together); on the others it
// takes longer, up to hours (usp #66 more than ten minutes). Numbers count from 1 in each file.
struct QuickSet
{
    const char* file;
    std::vector<int> numbers;
};

std::vector<int> Numbers(int first, int last, std::vector<int> more = {})
{
    for (int n = last; n >= first; --n)
        more.insert(more.begin(), n);
    return more;
}

const QuickSet quickForTheRowByRowSearch[] = {
        {"usp.txt",
         Numbers(1, 49, {51, 52, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 70, 71, 73, 91, 92})},
        {"hpc9.txt", {11, 12, 13}},
        {"hcmus.txt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};

TEST(SolutionSearch, RealPuzzlesShowTheSameFirstSolutionAsTheRowByRowSearch)
{
    for (const QuickSet& set : quickForTheRowByRowSearch) {
        const auto puzzles = LoadPuzzles(set.file);
        for (int number : set.numbers) {
            const std::string name = std::string(set.file) + " #" + std::to_string(number);
            ExpectSameRun(EnteredPuzzle(puzzles.at(static_cast<std::size_t>(number - 1))), 1, name);
        }
    }
}

// A grid the row-by-row search can show: every row and column holds 1..N once and every sign
// holds.
bool IsSolution(const TPuzzle& p)
{
    const int n = p.gamesize;
    const auto all = static_cast<TMask>(NumberBit(n + 1) - 2);
    for (int i = 1; i <= n; ++i) {
        TMask row = 0;
        TMask col = 0;
        for (int j = 1; j <= n; ++j) {
            row |= p.game[j][i].nr;
            col |= p.game[i][j].nr;
        }
        if (row != all || col != all)
            return false;
    }
    auto holds = [](std::uint8_t sign, TMask a, TMask b) {
        return sign == sgNone || (sign == sgLess && a < b) || (sign == sgGreater && a > b);
    };
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if ((c < n && !holds(p.game[c][r].hsign, p.game[c][r].nr, p.game[c + 1][r].nr))
                || (r < n && !holds(p.game[c][r].vsign, p.game[c][r].nr, p.game[c][r + 1].nr)))
                return false;
    return true;
}

// The numbers row by row: solutions in the row-by-row search's order sort as these strings do.
std::string Digits(const TPuzzle& p)
{
    std::string digits;
    for (int r = 1; r <= p.gamesize; ++r)
        for (int c = 1; c <= p.gamesize; ++c)
            digits += static_cast<char>('0' + std::bit_width(p.game[c][r].nr) - 1);
    return digits;
}

// The solutions of every real puzzle as Gecode counts them (the search benchmark compares).
int ExpectedSolutions(const std::string& file, int number)
{
    struct Exception
    {
        const char* file;
        int number;
        int solutions;
    };
    const Exception exceptions[] = {
            {"hpc9.txt", 3, 295}, {"hcmus.txt", 11, 0}, {"josephw.txt", 3, 0}};
    for (const Exception& e : exceptions)
        if (file == e.file && number == e.number)
            return e.solutions;
    return 1;
}

// On a grid whose givens agree and whose free sets follow from its numbers, the row-by-row
// search shows exactly the valid grids, in increasing order. So on every real puzzle, also those
// too slow for it, the fast search must show every valid grid, each once, in that order.
TEST(SolutionSearch, EveryRealPuzzleShowsAllItsSolutionsInOrder)
{
    for (const char* file : {"usp.txt", "hpc9.txt", "hcmus.txt", "josephw.txt"}) {
        int number = 0;
        for (const TextPuzzle& text : LoadPuzzles(file)) {
            const std::string name = std::string(file) + " #" + std::to_string(++number);
            const TPuzzle start = EnteredPuzzle(text);
            const WrittenSearchRun run = RunFastSearch(start, 1000);
            ASSERT_TRUE(run.ended) << name;
            EXPECT_EQ(static_cast<int>(run.solutions.size()), ExpectedSolutions(file, number))
                    << name;
            for (std::size_t i = 0; i < run.solutions.size(); ++i) {
                EXPECT_TRUE(IsSolution(run.solutions[i])) << name << "\n"
                                                          << Describe(run.solutions[i]);
                if (i > 0) {
                    EXPECT_LT(Digits(run.solutions[i - 1]), Digits(run.solutions[i])) << name;
                }
            }
            EXPECT_EQ(Describe(run.end), Describe(start)) << name;
        }
    }
}

TEST(SolutionSearch, TinySlicesGiveTheSameRun)
{
    const TPuzzle start = EnteredPuzzle(LoadPuzzles("usp.txt").at(49));
    const WrittenSearchRun whole = RunFastSearch(start, 10);
    const WrittenSearchRun sliced = RunFastSearch(start, 10, 1);
    ASSERT_EQ(sliced.solutions.size(), whole.solutions.size());
    for (std::size_t i = 0; i < whole.solutions.size(); ++i)
        EXPECT_EQ(Describe(sliced.solutions[i]), Describe(whole.solutions[i]));
    EXPECT_TRUE(sliced.ended);
    EXPECT_EQ(Describe(sliced.end), Describe(whole.end));
}

TEST(SolutionSearch, ACopyGoesOnByItself)
{
    const TPuzzle start = Entered(EmptyPuzzleText(4));
    SolutionSearch search(start);
    TPuzzle puzzle = start;
    ASSERT_EQ(search.Run(puzzle, 1000), Outcome::Solution);
    SolutionSearch copy = search;
    TPuzzle copied = puzzle;
    ASSERT_EQ(search.Run(puzzle, 1000), Outcome::Solution);
    ASSERT_EQ(search.Run(puzzle, 1000), Outcome::Solution);
    ASSERT_EQ(copy.Run(copied, 1000), Outcome::Solution);
    ASSERT_EQ(copy.Run(copied, 1000), Outcome::Solution);
    EXPECT_EQ(Describe(copied), Describe(puzzle));
    EXPECT_EQ(copy.Work(), search.Work());
}

TEST(SolutionSearch, ProgressGrowsToOneAndAnEndedSearchStaysEnded)
{
    const TPuzzle start = Entered(EmptyPuzzleText(5));
    SolutionSearch search(start);
    TPuzzle puzzle = start;
    EXPECT_EQ(search.Progress(), 0.0);
    double last = 0.0;
    Outcome outcome;
    while ((outcome = search.Run(puzzle, 97)) != Outcome::Exhausted) {
        ASSERT_GE(search.Progress(), last);
        ASSERT_LE(search.Progress(), 1.0);
        last = search.Progress();
    }
    EXPECT_GT(last, 0.99);
    EXPECT_EQ(search.Progress(), 1.0);
    const TPuzzle ended = puzzle;
    const std::uint64_t work = search.Work();
    EXPECT_EQ(search.Run(puzzle, 1000), Outcome::Exhausted);
    EXPECT_EQ(Describe(puzzle), Describe(ended));
    EXPECT_EQ(search.Work(), work);
}

} // namespace
