// The narrow search for a second solution against the plain count: for each clue of a puzzle
// with one solution, whether the puzzle keeps it alone without the clue.

#include "generator/solution_count.h"

#include "generator/generator.h"
#include "generator/puzzle_clues.h"
#include "teacher/teacher.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The one solution as the teacher's path leaves it.
Puzzle solutionOf(const Puzzle& puzzle)
{
    Board board = boardOf(puzzle, false);
    EXPECT_TRUE(solvePath(board).solved);
    Puzzle solution = puzzle;
    for (CellIndex cell = 0; cell < board.cellCount(); ++cell)
        solution.cells[board.colOf(cell) + 1][board.rowOf(cell) + 1].number =
                board.candidates[cell];
    return solution;
}

} // namespace

TEST(SolutionCount, UniqueWithoutAClueAgreesWithTheCount)
{
    constexpr auto Unbounded = std::numeric_limits<std::uint64_t>::max();
    for (const Level level : {Level::Extreme, Level::Recursive}) {
        const Puzzle puzzle = generatePuzzle(6, level, 3);
        const Puzzle solution = solutionOf(puzzle);
        int unique = 0;
        int notUnique = 0;
        // One clue more than the puzzle has, so that some clues can go and some cannot.
        for (const Clue& extra : allClues(6)) {
            if (hasClue(puzzle, extra))
                continue;
            Puzzle more = puzzle;
            restoreClue(more, solution, extra);
            for (const Clue& clue : allClues(6)) {
                if (!hasClue(more, clue))
                    continue;
                Puzzle fewer = more;
                removeClue(fewer, clue);
                const bool expected = countSolutions(fewer) == 1;
                EXPECT_EQ(uniqueWithout(fewer, solution, clue, Unbounded), expected)
                        << generatedPuzzleName(6, level, 3) << ", clue " << int(clue.kind)
                        << " at column " << int(clue.col) << " row " << int(clue.row);
                (expected ? unique : notUnique)++;
            }
        }
        EXPECT_GT(unique, 0);
        EXPECT_GT(notUnique, 0);
    }
}
