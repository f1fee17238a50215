// Every generated puzzle: as a freshly entered one, with exactly one solution by the fast search
// (and by the row-by-row search on small grids), rated at its level, and with no clue to spare.
// A seed gives the same puzzle on every machine.

#include "generator/generator.h"

#include "generator/puzzle_clues.h"
#include "io/game_id.h"
#include "model/solution_search.h"
#include "written_search.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>

namespace {

// Solutions of the fast search, run to its end.
int FastSearchSolutions(const TPuzzle& puzzle)
{
    SolutionSearch search(puzzle);
    TPuzzle work = puzzle;
    int solutions = 0;
    while (search.Run(work, std::numeric_limits<std::uint64_t>::max())
           == SolutionSearch::Outcome::Solution)
        ++solutions;
    return solutions;
}

// The cells and free sets that a reader of game IDs makes of the puzzle's own ID.
void ExpectEnteredAsAText(const TPuzzle& puzzle)
{
    TPuzzle read;
    std::string error;
    ASSERT_TRUE(ReadGameID(WriteGameID(puzzle), read, error)) << error;
    ASSERT_EQ(read.gamesize, puzzle.gamesize);
    EXPECT_EQ(read.fullmask, puzzle.fullmask);
    for (int i = 1; i <= puzzle.gamesize; ++i) {
        EXPECT_EQ(read.colfree[i], puzzle.colfree[i]);
        EXPECT_EQ(read.rowfree[i], puzzle.rowfree[i]);
        for (int j = 1; j <= puzzle.gamesize; ++j) {
            const TCell& a = read.game[i][j];
            const TCell& b = puzzle.game[i][j];
            EXPECT_EQ(std::tie(a.nr, a.origin, a.options, a.hsign, a.vsign),
                      std::tie(b.nr, b.origin, b.options, b.hsign, b.vsign))
                    << "column " << i << " row " << j;
        }
    }
}

class EveryGeneratedPuzzle : public ::testing::TestWithParam<std::tuple<int, TLevel>>
{ };

TEST_P(EveryGeneratedPuzzle, HasOneSolutionItsLevelAndNoClueToSpare)
{
    const auto size = static_cast<std::uint8_t>(std::get<0>(GetParam()));
    const TLevel level = std::get<1>(GetParam());
    const bool small = size <= 5;
    for (std::uint64_t seed = 0; seed < (small ? 8u : 3u); ++seed) {
        const TPuzzle puzzle = GeneratePuzzle(size, level, seed);
        SCOPED_TRACE(GeneratedPuzzleName(size, level, seed) + ": " + WriteGameID(puzzle));
        ExpectEnteredAsAText(puzzle);
        EXPECT_EQ(FastSearchSolutions(puzzle), 1);
        if (small) {
            const WrittenSearchRun run = RunWrittenSearch(puzzle, 2);
            EXPECT_TRUE(run.ended && run.solutions.size() == 1);
        }
        EXPECT_EQ(RatePuzzle(puzzle).level, level);
        for (const TClue& clue : AllClues(size)) {
            if (!HasClue(puzzle, clue))
                continue;
            TPuzzle fewer = puzzle;
            RemoveClue(fewer, clue);
            EXPECT_NE(RatePuzzle(fewer).level, level)
                    << "clue " << int(clue.kind) << " at column " << int(clue.col) << " row "
                    << int(clue.row) << " can go";
        }
    }
}

std::string SizeAndLevel(const ::testing::TestParamInfo<std::tuple<int, TLevel>>& tested)
{
    return std::to_string(std::get<0>(tested.param)) + "x"
            + std::string(LevelName(std::get<1>(tested.param)));
}

INSTANTIATE_TEST_SUITE_P(SizesAndLevels, EveryGeneratedPuzzle,
                         ::testing::Combine(::testing::Range(int {MinGameSize}, MaxGameSize + 1),
                                            ::testing::ValuesIn(AllLevels)),
                         SizeAndLevel);

TEST(Generator, ASeedGivesTheSamePuzzleEverywhere)
{
    // Any change of the random numbers or of the way down changes these.
    struct TCase
    {
        int size;
        TLevel level;
        std::uint64_t seed;
        const char* id;
    };
    const TCase cases[] = {
            {4, TLevel::Easy, 1, "4:0,0,0,0,0,4,0U,0,3,0,0L,0,0,0,0U,1,"},
            {5, TLevel::Tricky, 2, "5:0R,0,0,0,1,0,0,3,0,0,0,0,0,0,4,0,0D,0D,2,0,0,0,0,0,3,"},
            {6, TLevel::Hard, 3,
             "6:0,0,0R,0,0,0L,4,0L,0,1,0,3,0,3RL,0,0,0L,0,5,0,0D,3,0,0U,0,0,0,0,0,1,0,0,0,0,0L,0,"},
            {9, TLevel::Hard, 12345,
             "9:0,8,0,0L,0R,0,0,0,0DL,0,1,0,6,3,0,0L,0L,0,0,0,0,0U,0,0,0,0R,0,6U,0U,0U,3,0,4,0U,0U,"
             "0,0R,0,4,0U,0,0,0,0,0,7,0,8,0,0,0,6,0L,0,0,0,0,0R,0,0,0,0,1,0R,0R,5,9,0D,0,0,0U,0L,0,"
             "4,0,0,0,0,0,0,0,"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(WriteGameID(GeneratePuzzle(static_cast<std::uint8_t>(c.size), c.level, c.seed)),
                  c.id);
}

TEST(Generator, NamesAPuzzleBySizeLevelAndSeed)
{
    EXPECT_EQ(GeneratedPuzzleName(9, TLevel::Hard, 42), "9x9 hard #42");
    EXPECT_EQ(GeneratedPuzzleName(4, TLevel::Tricky, 0), "4x4 tricky #0");
}

} // namespace
