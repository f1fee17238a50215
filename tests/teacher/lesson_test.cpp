// The teacher at the player's grid: mistakes against the one solution, the next step from where
// the player is, and a setter's verdict.

#include "teacher/lesson.h"

#include "model/numbers.h"
#include "puzzle_text.h"
#include "written_search.h"

#include <gtest/gtest.h>

namespace {

// The first hard puzzle of the university set; its solution is 2341 / 3124 / 4213 / 1432.
const char* const HardFour = "4\n2000\n0000\n0000\n0000\n...\n><.\n.>.\n.>>\n....\n^...\n....\n";

Puzzle entered(const char* text) { return enteredPuzzle(puzzleFromText(text)); }

void place(Puzzle& p, int col, int row, int n)
{
    p.cells[col][row].number = numberBit(n);
    p.cells[col][row].origin = Origin::Player;
    p.cells[col][row].options = 0;
}

} // namespace

TEST(Lesson, MistakesAgainstTheSolution)
{
    const Puzzle start = entered(HardFour);
    const std::optional<Puzzle> solution = onlySolution(start);
    ASSERT_TRUE(solution);

    Puzzle played = start;
    place(played, 2, 1, 3);                                   // A2: right
    place(played, 3, 1, 1);                                   // A3: the solution has 4
    played.cells[1][2].options = numberBit(1) | numberBit(2); // B1 lacks its 3
    Mistakes shown = findMistakes(played, *solution, true);
    EXPECT_EQ(shown.numbers, (std::vector<GridCell> {{3, 1}}));
    EXPECT_EQ(shown.options, (std::vector<GridCell> {{1, 2}}));
    EXPECT_EQ(mistakesText(shown), "1 number and 1 option set differ from the solution");
    EXPECT_EQ(firstMistakeText(shown, played, *solution), "A3 holds 1, the solution has 4 there");

    // With the options hidden only the numbers count.
    const Mistakes hidden = findMistakes(played, *solution, false);
    EXPECT_TRUE(hidden.options.empty());
    EXPECT_EQ(mistakesText(hidden), "1 number differs from the solution");

    shown.numbers.clear();
    EXPECT_EQ(firstMistakeText(shown, played, *solution), "the options of B1 lack 3");
    EXPECT_EQ(mistakesText(findMistakes(start, *solution, true)), "no mistakes");
}

TEST(Lesson, NextStepFromThePlayersGrid)
{
    Puzzle played = entered(HardFour);
    const std::optional<Step> first = nextStepOf(played, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sentence, "B1 > B2 and B2 is at least 1, so B1 is at least 2: B1 loses 1");
    // The player's own options: B1 already without 1 and 4 is a cell with one number left
    // once 2 goes too.
    played.cells[1][2].options = numberBit(3);
    const std::optional<Step> own = nextStepOf(played, true);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->form, "naked single");
    EXPECT_EQ(own->sentence, "B1 can only hold 3, so it is 3");
}

TEST(Lesson, ASettersPuzzle)
{
    EXPECT_EQ(judgeSetter(entered(HardFour)).text, "one solution");

    const SetterVerdict none = judgeSetter(
            entered("4\n4000\n0000\n0000\n0000\n<..\n...\n...\n...\n....\n....\n....\n"));
    EXPECT_EQ(none.kind, SetterVerdict::Kind::None);
    EXPECT_EQ(none.text, "no solution: A2 has no number left");

    const SetterVerdict several = judgeSetter(entered(emptyPuzzleText(4).c_str()));
    EXPECT_EQ(several.kind, SetterVerdict::Kind::Several);
    EXPECT_EQ(several.text, "more than one solution");
    EXPECT_FALSE(several.differing.empty());
    EXPECT_FALSE(onlySolution(entered(emptyPuzzleText(4).c_str())));
}
