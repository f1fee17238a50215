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
std::string describe(const Puzzle& p)
{
    // Two grids count as equal when these texts are equal, so a field left out here would go
    // unchecked in all the comparisons below.
    std::string text = "size " + std::to_string(p.size) + "\n";
    for (int r = 1; r <= p.size; ++r) {
        for (int c = 1; c <= p.size; ++c) {
            const Cell& cell = p.cells[c][r];
            text += std::to_string(cell.number) + "/"
                    + std::to_string(static_cast<int>(cell.origin)) + "/"
                    + std::to_string(cell.options) + "/"
                    + std::to_string(static_cast<int>(cell.rightSign))
                    + std::to_string(static_cast<int>(cell.belowSign)) + " ";
        }
        // r serves twice: as the row just printed and as the number of the column whose free set
        // is added to the line.
        text += "| row free " + std::to_string(p.rowFree[r]) + " column free "
                + std::to_string(p.colFree[r]) + "\n";
    }
    return text;
}

// The fast search's whole run, in slices of `slice` steps, as the row-by-row search reports one.
WrittenSearchRun runFastSearch(const Puzzle& start, std::size_t maxSolutions,
                               std::uint64_t slice = ~std::uint64_t {0})
{
    // The search object keeps its place from call to call, while the grid is handed in again each
    // time as the last call left it.
    WrittenSearchRun run;
    SolutionSearch search(start);
    Puzzle puzzle = start;
    // When the limit is reached first, `ended` stays false even if no further solution exists,
    // since only one more call could tell.
    while (run.solutions.size() < maxSolutions) {
        const Puzzle before = puzzle;
        const Outcome outcome = search.run(puzzle, slice);
        // A slice that runs out of steps must hand the grid back as it was. The loop then simply
        // calls again.
        if (outcome == Outcome::Unfinished) {
            EXPECT_EQ(describe(puzzle), describe(before)) << "a stopped slice changed the grid";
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
std::size_t expectSameRun(const Puzzle& start, std::size_t maxSolutions, const std::string& name)
{
    // Both searches get the same start and limit, so a run cut short is cut at the same solution
    // in both.
    const WrittenSearchRun expected = runWrittenSearch(start, maxSolutions);
    const WrittenSearchRun actual = runFastSearch(start, maxSolutions);
    EXPECT_EQ(actual.solutions.size(), expected.solutions.size()) << name << "\n"
                                                                  << describe(start);
    // Only the common part is compared, so that after a difference in length the first differing
    // solution is still found and printed.
    for (std::size_t i = 0; i < std::min(actual.solutions.size(), expected.solutions.size()); ++i) {
        if (describe(actual.solutions[i]) != describe(expected.solutions[i])) {
            ADD_FAILURE() << name << ": solution " << i + 1 << " differs\nexpected\n"
                          << describe(expected.solutions[i]) << "actual\n"
                          << describe(actual.solutions[i]) << "start\n"
                          << describe(start);
            // One difference is enough, as later solutions would likely differ too. The returned
            // count comes from the row-by-row search and is not affected.
            return expected.solutions.size();
        }
    }
    EXPECT_EQ(actual.ended, expected.ended) << name;
    // The end grid is filled in only when a run has ended, so it means nothing after a run stopped
    // by the limit.
    if (actual.ended && expected.ended) {
        EXPECT_EQ(describe(actual.end), describe(expected.end)) << name;
    }
    return expected.solutions.size();
}

Puzzle entered(const std::string& text) { return enteredPuzzle(puzzleFromText(text)); }

// The start is a function and not a grid, so the puzzles are built while the test runs and not
// before main.
struct GridCase
{
    const char* name;
    std::function<Puzzle()> start;
    std::size_t solutions; // as the row-by-row search shows them
};

const GridCase gridCases[] = {
        {"the empty 4 x 4", [] { return entered(emptyPuzzleText(4)); }, 576},
        {"signs and givens",
         [] {
             return entered(R"(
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
             // 1 > 2 is broken between two givens, yet solutions are shown. Fixing two different
             // numbers in one row leaves 576 / (4 * 3) = 48 grids.
             return entered(R"(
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
             // The upper right cells can only take 3 and 4, in 2 ways. Below them the left half
             // takes 3 and 4 and the right half 1 and 2, in 2 ways each, so 2 * 2 * 2 = 8.
             return entered(R"(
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
             // No cell is left to fill, so there is no step at which the sign 1 > 2 would be
             // looked at.
             return entered(R"(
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
             // The first cell must be below the given 1, and no number is.
             return entered(R"(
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
             // With 4 in the corner there are 576 / 4 = 144 grids. In 48 of them the second cell
             // also holds 4, and the other 96 are shared evenly by 1, 2 and 3, so 32 have the 2.
             Puzzle p = entered(emptyPuzzleText(4));
             place(p, 1, 1, 4, Origin::Player);
             place(p, 3, 2, 2, Origin::Player);
             return p;
         },
         32},
        {"solver numbers from a file are searched again",
         [] {
             // Only the given 2 counts. The two solver numbers are taken back first, which leaves
             // 576 / 4 = 144 grids.
             Puzzle p = entered(emptyPuzzleText(4));
             place(p, 1, 1, 4, Origin::Solver);
             place(p, 2, 3, 1, Origin::Solver);
             place(p, 3, 3, 2, Origin::Given);
             return p;
         },
         144},
        {"the last cell had another number, never shown",
         [] {
             // The repeated 4s leave the last row and the last column one number too many. The
             // other cells can be filled in 12 ways, and each leaves two numbers for the last
             // cell, of which only one is shown.
             return entered(R"(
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
    // The limit of 600 lies above the largest count, 576, so each of these runs goes to its end
    // and the end grids are compared too.
    for (const GridCase& c : gridCases)
        EXPECT_EQ(expectSameRun(c.start(), 600, c.name), c.solutions) << c.name;
}

TEST(SolutionSearch, RandomGridsShowTheSameGridsAsTheRowByRowSearch)
{
    // A fixed seed repeats the same grids on each run with the same standard library, so a failing
    // grid number can be looked up again.
    std::mt19937 rng(20240611);
    for (int i = 0; i < 4000; ++i) {
        const Puzzle start = randomGrid(rng);
        expectSameRun(start, 300, "random grid " + std::to_string(i));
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

std::vector<int> numbers(int first, int last, std::vector<int> more = {})
{
    // Goes from last to first because each number is put in front: the range ends up rising and
    // ahead of the extra numbers.
    for (int n = last; n >= first; --n)
        more.insert(more.begin(), n);
    return more;
}

const QuickSet quickForTheRowByRowSearch[] = {
        {"usp.txt",
         numbers(1, 49, {51, 52, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 70, 71, 73, 91, 92})},
        {"hpc9.txt", {11, 12, 13}},
        {"hcmus.txt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};

TEST(SolutionSearch, RealPuzzlesShowTheSameFirstSolutionAsTheRowByRowSearch)
{
    for (const QuickSet& set : quickForTheRowByRowSearch) {
        const auto puzzles = loadPuzzles(set.file);
        for (int number : set.numbers) {
            const std::string name = std::string(set.file) + " #" + std::to_string(number);
            // The lists count from 1 and the vector from 0. A number beyond the end of the file
            // throws here instead of being skipped.
            expectSameRun(enteredPuzzle(puzzles.at(static_cast<std::size_t>(number - 1))), 1, name);
        }
    }
}

// A grid the row-by-row search can show: every row and column holds 1..N once and every sign
// holds.
bool isSolution(const Puzzle& p)
{
    const int n = p.size;
    const auto all = static_cast<NumberSet>(numberBit(n + 1) - 2);
    for (int i = 1; i <= n; ++i) {
        NumberSet row = 0;
        NumberSet col = 0;
        for (int j = 1; j <= n; ++j) {
            // Each number is one bit, so n cells give the full set only when all their numbers
            // differ. A repeat leaves a bit missing, and an empty cell brings in bit 0, which is
            // not in the full set.
            row |= p.cells[j][i].number;
            col |= p.cells[i][j].number;
        }
        if (row != all || col != all)
            return false;
    }
    auto holds = [](Sign sign, NumberSet a, NumberSet b) {
        // The sets hold one bit each, and a higher bit is a higher number: 2 is stored as 4 and 3
        // as 8, so comparing the values compares the numbers.
        return sign == Sign::None || (sign == Sign::Less && a < b)
                || (sign == Sign::Greater && a > b);
    };
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if ((c < n
                 && !holds(p.cells[c][r].rightSign, p.cells[c][r].number, p.cells[c + 1][r].number))
                || (r < n
                    && !holds(p.cells[c][r].belowSign, p.cells[c][r].number,
                              p.cells[c][r + 1].number)))
                return false;
    return true;
}

// The numbers row by row: solutions in the row-by-row search's order sort as these strings do.
std::string digits(const Puzzle& p)
{
    std::string digits;
    for (int r = 1; r <= p.size; ++r)
        for (int c = 1; c <= p.size; ++c)
            digits += static_cast<char>('0' + std::bit_width(p.cells[c][r].number) - 1);
    return digits;
}

// The solutions of every real puzzle as Gecode counts them (the search benchmark compares).
int expectedSolutions(const std::string& file, int number)
{
    struct Exception
    {
        const char* file;
        int number;
        int solutions;
    };
    // Puzzles not listed here are taken to have exactly one solution.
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
    for (const char* file : {"usp.txt", "hpc9.txt", "hcmus.txt", "josephw.txt", "unequal.txt"}) {
        int number = 0;
        for (const TextPuzzle& text : loadPuzzles(file)) {
            const std::string name = std::string(file) + " #" + std::to_string(++number);
            const Puzzle start = enteredPuzzle(text);
            // The limit must stay above the largest expected count, 295, or the run would stop
            // before the search can report its end.
            const WrittenSearchRun run = runFastSearch(start, 1000);
            ASSERT_TRUE(run.ended) << name;
            EXPECT_EQ(static_cast<int>(run.solutions.size()), expectedSolutions(file, number))
                    << name;
            for (std::size_t i = 0; i < run.solutions.size(); ++i) {
                EXPECT_TRUE(isSolution(run.solutions[i])) << name << "\n"
                                                          << describe(run.solutions[i]);
                if (i > 0) {
                    // Strictly rising neighbours prove both the order and that no grid is shown
                    // twice.
                    EXPECT_LT(digits(run.solutions[i - 1]), digits(run.solutions[i])) << name;
                }
            }
            // An ended search must take all its numbers out again.
            EXPECT_EQ(describe(run.end), describe(start)) << name;
        }
    }
}

TEST(SolutionSearch, TinySlicesGiveTheSameRun)
{
    // Puzzle 50, which is missing from the quick list above, so the fast search is compared with
    // itself and not with the row-by-row search.
    const Puzzle start = enteredPuzzle(loadPuzzles("usp.txt").at(49));
    const WrittenSearchRun whole = runFastSearch(start, 10);
    // With one step per slice the search stops as often as it can, and runFastSearch checks after
    // each stop that the grid has not changed.
    const WrittenSearchRun sliced = runFastSearch(start, 10, 1);
    ASSERT_EQ(sliced.solutions.size(), whole.solutions.size());
    for (std::size_t i = 0; i < whole.solutions.size(); ++i)
        EXPECT_EQ(describe(sliced.solutions[i]), describe(whole.solutions[i]));
    EXPECT_TRUE(sliced.ended);
    EXPECT_EQ(describe(sliced.end), describe(whole.end));
}

TEST(SolutionSearch, ACopyGoesOnByItself)
{
    const Puzzle start = entered(emptyPuzzleText(4));
    SolutionSearch search(start);
    Puzzle puzzle = start;
    // Large enough for each of the calls below to reach its solution in one go. A smaller budget
    // could return Unfinished and fail the asserts.
    const std::uint64_t budget = 100000;
    ASSERT_EQ(search.run(puzzle, budget), Outcome::Solution);
    SolutionSearch copy = search;
    Puzzle copied = puzzle;
    // The original goes on to the third solution before the copy moves at all. If the two shared
    // any state, the copy would start from there and end on a later grid.
    ASSERT_EQ(search.run(puzzle, budget), Outcome::Solution);
    ASSERT_EQ(search.run(puzzle, budget), Outcome::Solution);
    ASSERT_EQ(copy.run(copied, budget), Outcome::Solution);
    ASSERT_EQ(copy.run(copied, budget), Outcome::Solution);
    EXPECT_EQ(describe(copied), describe(puzzle));
    EXPECT_EQ(copy.work(), search.work());
}

TEST(SolutionSearch, ProgressGrowsToOneAndAnEndedSearchStaysEnded)
{
    const Puzzle start = entered(emptyPuzzleText(5));
    SolutionSearch search(start);
    Puzzle puzzle = start;
    EXPECT_EQ(search.progress(), 0.0);
    double last = 0.0;
    Outcome outcome;
    // Unfinished slices and solutions both keep the loop going, so progress is checked in the
    // middle of the search as well as at each solution.
    while ((outcome = search.run(puzzle, 97)) != Outcome::Exhausted) {
        ASSERT_GE(search.progress(), last);
        ASSERT_LE(search.progress(), 1.0);
        last = search.progress();
    }
    // This is the value before the call that ended the search, so progress has to come close to 1
    // by itself and not jump there at the end.
    EXPECT_GT(last, 0.99);
    EXPECT_EQ(search.progress(), 1.0);
    const Puzzle ended = puzzle;
    const std::uint64_t work = search.work();
    // A further call on an ended search must neither touch the grid nor count any work.
    EXPECT_EQ(search.run(puzzle, 1000), Outcome::Exhausted);
    EXPECT_EQ(describe(puzzle), describe(ended));
    EXPECT_EQ(search.work(), work);
}

} // namespace
