// Every generated puzzle: as a freshly entered one, with exactly one solution by the fast search
// (and by the row-by-row search on small grids), rated at its level, and with no clue to spare.
// A seed gives the same puzzle on every machine.

#include "generator/generator.h"

#include "generator/puzzle_clues.h"
#include "generator/solution_count.h"
#include "io/game_id.h"
#include "model/solution_search.h"
#include "written_search.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>

namespace {

// Solutions of the fast search, run to its end.
int fastSearchSolutions(const Puzzle& puzzle)
{
    SolutionSearch search(puzzle);
    Puzzle work = puzzle;
    int solutions = 0;
    while (search.run(work, std::numeric_limits<std::uint64_t>::max())
           == SolutionSearch::Outcome::Solution)
        ++solutions;
    return solutions;
}

// The cells and free sets that a reader of game IDs makes of the puzzle's own ID.
void expectEnteredAsAText(const Puzzle& puzzle)
{
    Puzzle read;
    std::string error;
    ASSERT_TRUE(readGameID(writeGameID(puzzle), read, error)) << error;
    ASSERT_EQ(read.size, puzzle.size);
    EXPECT_EQ(read.allNumbers, puzzle.allNumbers);
    for (int i = 1; i <= puzzle.size; ++i) {
        EXPECT_EQ(read.colFree[i], puzzle.colFree[i]);
        EXPECT_EQ(read.rowFree[i], puzzle.rowFree[i]);
        for (int j = 1; j <= puzzle.size; ++j) {
            const Cell& a = read.cells[i][j];
            const Cell& b = puzzle.cells[i][j];
            EXPECT_EQ(std::tie(a.number, a.origin, a.options, a.rightSign, a.belowSign),
                      std::tie(b.number, b.origin, b.options, b.rightSign, b.belowSign))
                    << "column " << i << " row " << j;
        }
    }
}

class EveryGeneratedPuzzle : public ::testing::TestWithParam<std::tuple<int, Level>>
{ };

TEST_P(EveryGeneratedPuzzle, HasOneSolutionItsLevelAndNoClueToSpare)
{
    const auto size = static_cast<std::uint8_t>(std::get<0>(GetParam()));
    const Level level = std::get<1>(GetParam());
    if (fittingLevel(size, level) != level)
        GTEST_SKIP() << "no puzzle of this size needs the level";
    const bool small = size <= 5;
    // The dearest levels of the large grids take one seed: their making costs the most.
    const bool dear = size >= 8 && level >= Level::Hard;
    for (std::uint64_t seed = 0; seed < (small ? 8u : dear ? 1u : 3u); ++seed) {
        const Puzzle puzzle = generatePuzzle(size, level, seed);
        SCOPED_TRACE(generatedPuzzleName(size, level, seed) + ": " + writeGameID(puzzle));
        expectEnteredAsAText(puzzle);
        EXPECT_EQ(fastSearchSolutions(puzzle), 1);
        if (small) {
            const WrittenSearchRun run = runWrittenSearch(puzzle, 2);
            EXPECT_TRUE(run.ended && run.solutions.size() == 1);
        }
        EXPECT_EQ(ratePuzzle(puzzle).level, level);
        // Fewer clues never make a puzzle easier: one the level still solves would be of it.
        for (const Clue& clue : allClues(size)) {
            if (!hasClue(puzzle, clue))
                continue;
            Puzzle fewer = puzzle;
            removeClue(fewer, clue);
            EXPECT_FALSE(level == Level::Recursive ? countSolutions(fewer) == 1
                                                   : solvedWithin(fewer, hardestTechnique(level)))
                    << "clue " << int(clue.kind) << " at column " << int(clue.col) << " row "
                    << int(clue.row) << " can go";
        }
    }
}

std::string sizeAndLevel(const ::testing::TestParamInfo<std::tuple<int, Level>>& tested)
{
    return std::to_string(std::get<0>(tested.param)) + "x"
            + std::string(levelName(std::get<1>(tested.param)));
}

INSTANTIATE_TEST_SUITE_P(SizesAndLevels, EveryGeneratedPuzzle,
                         ::testing::Combine(::testing::Range(int {MinGameSize}, MaxGameSize + 1),
                                            ::testing::ValuesIn(AllLevels)),
                         sizeAndLevel);

TEST(Generator, ASeedGivesTheSamePuzzleEverywhere)
{
    // Any change of the random numbers or of the way down changes these.
    struct Case
    {
        int size;
        Level level;
        std::uint64_t seed;
        const char* id;
    };
    const Case cases[] = {
            {4, Level::Easy, 1, "4:0R,0,0,0,0,0,0,0,3,0,0L,0,0,0,0L,1,"},
            {5, Level::Tricky, 2, "5:4,0L,0,0L,0D,0,0,0,0,0,0,0U,0R,0,0,0U,0,0,0D,0,0U,0,0,0R,0,"},
            {6, Level::Hard, 3,
             "6:0,0,0,0D,0L,0,4U,0R,0,0,0,0,0,0RL,0,0,0L,0U,0D,0,0D,0,0,0U,0,0,0,0,0,0,0,0,0,0L,0RL,"
             "0U,"},
            {9, Level::Hard, 12345,
             "9:0,0L,0R,0,9,7,0,0RD,0,0,0,0U,0,3,0,0RL,0D,0,0D,0U,0UR,0U,0D,0,0L,0L,0,0,0D,0,0L,"
             "0DL,3D,0U,0,7D,0,0,0,0,0,0,0U,0,0L,0U,0,7,0,0,0D,0R,0,0L,0R,0,0,0,0,0,0,0R,0U,0U,0RL,"
             "0U,0,0,0,0L,0,0L,2,0,0,0UL,0,0L,0UL,5R,0U,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writeGameID(generatePuzzle(static_cast<std::uint8_t>(c.size), c.level, c.seed)),
                  c.id);
}

// At the higher levels the signs carry the puzzle: fewer givens than signs.
TEST(Generator, HigherLevelsHaveFewGivensAndManySigns)
{
    for (const Level level : {Level::Hard, Level::Extreme}) {
        const Puzzle puzzle = generatePuzzle(9, level, 1);
        int givens = 0;
        int signs = 0;
        for (int col = 1; col <= 9; ++col)
            for (int row = 1; row <= 9; ++row) {
                const Cell& cell = puzzle.cells[col][row];
                givens += cell.holdsNumber();
                signs += (col < 9 && cell.rightSign != Sign::None)
                        + (row < 9 && cell.belowSign != Sign::None);
            }
        EXPECT_LE(givens, 14) << levelName(level);
        EXPECT_GE(signs, 25) << levelName(level);
    }
}

TEST(Generator, AFourByFourIsNeverRecursive)
{
    EXPECT_EQ(fittingLevel(4, Level::Recursive), Level::Extreme);
    EXPECT_EQ(fittingLevel(5, Level::Recursive), Level::Recursive);
    EXPECT_EQ(writeGameID(generatePuzzle(4, Level::Recursive, 2)),
              writeGameID(generatePuzzle(4, Level::Extreme, 2)));
}

TEST(Generator, NamesAPuzzleBySizeLevelAndSeed)
{
    EXPECT_EQ(generatedPuzzleName(9, Level::Hard, 42), "9x9 hard #42");
    EXPECT_EQ(generatedPuzzleName(4, Level::Tricky, 0), "4x4 tricky #0");
}

} // namespace
