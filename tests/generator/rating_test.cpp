// Levels by the teacher's techniques, beside the presses of the hint rules: real puzzles whose
// course through the rules was worked out by hand, and puzzles that have no level.

#include "generator/rating.h"
#include "model/cell_name.h"

#include "generator/puzzle_clues.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "puzzle_text.h"
#include "written_search.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Puzzle realPuzzle(const std::string& file, std::size_t number)
{
    return enteredPuzzle(loadPuzzles(file).at(number - 1));
}

struct Rated
{
    const char* file;
    std::size_t number;
    Level level;
    int hints;
    int presses;
    int openCells;
    const char* firstOpen;
};

TEST(Rating, RealPuzzlesByHowFarTheRulesGet)
{
    const Rated cases[] = {
            // Givens B1 = 1, D1 = 3; B2 > B3, D2 < D3, C3 > D3. The sign rules take 2 from B2
            // and 4 from B3, then 1 from C3 and 4 from D3 (left with 1, 2), then leave D2 < D3
            // only 1 and 2: three findings, and the numbers they leave fill the grid one by one.
            {"hcmus.txt", 1, Level::Easy, 3, 6, 0, ""},
            // No givens; A1 > B1 > B2, A4 > B4, D2 < D3. After the sign rules and B3 as the
            // only place for 4 in row B, column 2 has B2 and D2 with just 1 and 2 between them,
            // and nothing smaller finds anything: that pair opens the rest.
            {"usp.txt", 1, Level::Tricky, 11, 22, 0, ""},
            // Of the university set, whose every puzzle has one solution, the rules finish the
            // first eight of each size up to 8 x 8 and none of the rest; where they get stuck on
            // these two, the teacher needs a chain.
            {"usp.txt", 9, Level::Extreme, 6, 13, 9, "A2"},
            {"usp.txt", 30, Level::Extreme, 17, 35, 23, "A1"},
            {"usp.txt", 81, Level::Easy, 152, 304, 0, ""},
    };
    for (const Rated& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " #" + std::to_string(c.number));
        const Rating rating = ratePuzzle(realPuzzle(c.file, c.number));
        EXPECT_EQ(rating.solutions, 1u);
        ASSERT_TRUE(rating.level);
        EXPECT_EQ(levelName(*rating.level), levelName(c.level));
        EXPECT_EQ(rating.hints, c.hints);
        EXPECT_EQ(rating.presses, c.presses);
        EXPECT_EQ(rating.openCells, c.openCells);
        if (c.openCells > 0) {
            EXPECT_EQ(cellName(rating.firstOpenCol, rating.firstOpenRow), c.firstOpen);
        }
    }
}

TEST(Rating, PuzzlesWithoutExactlyOneSolutionHaveNoLevel)
{
    // The rules get stuck on the first and contradict themselves on the second; the third
    // breaks a sign between two givens, a finding that deletes nothing.
    struct Case
    {
        Puzzle puzzle;
        std::uint32_t solutions;
    };
    const Case cases[] = {
            {realPuzzle("hpc9.txt", 3), 2},    // 295 solutions
            {realPuzzle("josephw.txt", 3), 0}, // "impossible"
            {enteredPuzzle(
                     puzzleFromText("4\n2100\n0000\n0000\n0000\n<..\n...\n...\n...\n....\n....\n"
                                    "....\n")),
             0},
            {enteredPuzzle(puzzleFromText(emptyPuzzleText(5))), 2},
    };
    for (const Case& c : cases) {
        const Rating rating = ratePuzzle(c.puzzle);
        EXPECT_EQ(rating.solutions, c.solutions);
        EXPECT_FALSE(rating.level);
    }
}

TEST(Rating, AFullGridIsEasyWithoutAHint)
{
    const Rating rating = ratePuzzle(enteredPuzzle(
            puzzleFromText("4\n1234\n2143\n3412\n4321\n<<<\n>.>\n...\n...\n^v^v\n....\n....\n")));
    ASSERT_TRUE(rating.level);
    EXPECT_EQ(*rating.level, Level::Easy);
    EXPECT_EQ(rating.presses, 0);
}

TEST(Rating, ASavedGameIsRatedAsItWasEntered)
{
    const Puzzle entered = realPuzzle("usp.txt", 9);
    Puzzle played = entered;
    played.cells[2][1].number = numberBit(1); // a wrong number of the player's
    played.cells[2][1].origin = Origin::Player;
    played.cells[2][1].options = 0;
    played.cells[3][2].options = numberBit(2); // options the player deleted
    played.cells[4][4].number = numberBit(3);  // the computer's
    played.cells[4][4].origin = Origin::Solver;
    const Rating before = ratePuzzle(entered);
    const Rating after = ratePuzzle(played);
    EXPECT_EQ(after.level, before.level);
    EXPECT_EQ(after.presses, before.presses);
    EXPECT_EQ(after.openCells, before.openCells);
}

TEST(Rating, LevelsByName)
{
    for (const Level level : AllLevels) {
        EXPECT_EQ(levelNamed(levelName(level)), level);
        EXPECT_EQ(levelOf(hardestTechnique(level)), level);
    }
    EXPECT_EQ(levelName(Level::Tricky), "tricky");
    EXPECT_EQ(levelName(Level::Recursive), "recursive");
    // Levels as puzzles made before there were five are named: their names still read.
    for (const char* name : {"easy", "tricky", "hard"})
        EXPECT_TRUE(levelNamed(name)) << name;
    EXPECT_FALSE(levelNamed("Easy"));
    EXPECT_FALSE(levelNamed("medium"));
}

} // namespace
