// The teacher at the game: Explain next step press by press, Check's marks and checking as the
// player goes.

#include "teacher/coach.h"

#include "generator/generator.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "model/undo.h"
#include "model_fixture.h"
#include "written_search.h"
#include "test_boards.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Its solution is 2341 / 3124 / 4213 / 1432; the first step is "B1 > B2 ...: B1 loses 1".
const char* const HardFour = "4\n2000\n0000\n0000\n0000\n...\n><.\n.>.\n.>>\n....\n^...\n....\n";

Puzzle puzzleOf(const char* text) { return enteredPuzzle(puzzleFromText(text)); }

class Coach : public modeltest::ModelFixture
{
protected:
    void play(const char* text, bool optionsShown = false)
    {
        enter(text);
        g.play.mode = GameMode::Play;
        g.play.showOptions = optionsShown;
    }

    // A press of Explain next step as the window makes it: the action, then the refresh.
    Changes press()
    {
        explainNextStep(g);
        refreshTeacherMarks(g, false);
        return g.takeChanges();
    }

    bool marked(int col, int row, MarkKind kind) const
    {
        return std::ranges::any_of(g.teacher.marks, [&](const BoardMark& mark) {
            return mark.col == col && mark.row == row && mark.kind == kind;
        });
    }
};

} // namespace

TEST_F(Coach, ThePressesSayWhereThenMarkThenMakeTheStep)
{
    play(HardFour);
    const Puzzle start = g.puzzle;

    Changes first = press();
    EXPECT_EQ(first.message, "look at the signs around B1");
    EXPECT_TRUE(g.teacher.marks.empty());
    EXPECT_TRUE(sameGrid(start, g.puzzle));

    Changes second = press();
    EXPECT_EQ(second.message, "B1 > B2 and B2 is at least 1, so B1 is at least 2: B1 loses 1");
    EXPECT_TRUE(marked(1, 2, MarkKind::Removed));
    EXPECT_TRUE(marked(2, 2, MarkKind::Cause));
    EXPECT_TRUE(sameGrid(start, g.puzzle));

    Changes third = press();
    EXPECT_EQ(third.message, "B1 loses 1");
    EXPECT_TRUE(g.teacher.marks.empty());
    EXPECT_FALSE(g.puzzle.cells[1][2].options & numberBit(1));

    // The next step is another one, and the made one is taken back as one undo step.
    press();
    EXPECT_NE(press().message, second.message);
    ASSERT_TRUE(undoChange(g));
    EXPECT_TRUE(sameGrid(start, g.puzzle));
}

TEST_F(Coach, PressingOnSolvesThePuzzle)
{
    // Hidden options keep what was made, so no step is explained twice; the 6 x 6 one needs trial.
    const Puzzle recursiveSix = generatePuzzle(6, Level::Recursive, 1);
    for (const Puzzle& puzzle : {puzzleOf(HardFour), recursiveSix})
        for (const bool optionsShown : {false, true}) {
            g = Game {};
            g.puzzle = puzzle;
            g.play.mode = GameMode::Play;
            g.play.showOptions = optionsShown;
            int presses = 0;
            bool tried = false;
            while (!g.changes.message || *g.changes.message != "the puzzle is solved") {
                g.takeChanges();
                explainNextStep(g);
                refreshTeacherMarks(g, false);
                tried = tried || g.changes.message.value_or("").starts_with("try ");
                ASSERT_LT(++presses, 3 * puzzle.size * puzzle.size * puzzle.size)
                        << "options shown: " << optionsShown << ", " << *g.changes.message;
            }
            EXPECT_TRUE(modeltest::isSolved(g.puzzle));
            EXPECT_EQ(tried, puzzle.size == 6);
        }
}

TEST_F(Coach, AMistakeIsPointedAtFirst)
{
    play(HardFour);
    ASSERT_TRUE(addNumber(g, 3, 1, 1)); // A3: the solution has 4
    g.takeChanges();
    EXPECT_EQ(press().message, "a mistake first: A3 holds 1, the solution has 4 there");
    EXPECT_EQ(g.teacher.marks, (std::vector<BoardMark> {{3, 1, MarkKind::Mistake, 0}}));
    EXPECT_FALSE(g.teacher.step);
}

TEST_F(Coach, MarksAndTheStepGoWhenTheGridChanges)
{
    play(HardFour);
    press();
    press();
    ASSERT_FALSE(g.teacher.marks.empty());
    ASSERT_TRUE(addNumber(g, 2, 1, 3)); // A2, right
    refreshTeacherMarks(g, false);
    EXPECT_TRUE(g.teacher.marks.empty());
    EXPECT_FALSE(g.teacher.step);
    g.takeChanges();
    EXPECT_EQ(press().message.value_or("").rfind("look ", 0), 0u) << "starts again";

    // Showing the options is another board to reason on.
    g.play.showOptions = true;
    refreshTeacherMarks(g, false);
    EXPECT_FALSE(g.teacher.step);
}

TEST_F(Coach, CheckMarksWhatDiffersFromTheSolution)
{
    play(HardFour, true);
    ASSERT_TRUE(addNumber(g, 2, 1, 3));                         // A2, right
    g.puzzle.cells[1][2].options = numberBit(1) | numberBit(2); // B1 lacks its 3
    // A3: the solution has 4; its 1 goes from the options of A4 and C3, whose number it is.
    ASSERT_TRUE(addNumber(g, 3, 1, 1));
    g.takeChanges();
    checkGrid(g);
    EXPECT_EQ(g.changes.message,
              "1 number and 3 option sets differ from the solution; the first: "
              "A3 holds 1, the solution has 4 there");
    const MarkKind mistake = MarkKind::Mistake;
    EXPECT_EQ(g.teacher.marks,
              (std::vector<BoardMark> {{3, 1, mistake, 0},
                                       {4, 1, mistake, 0},
                                       {1, 2, mistake, 0},
                                       {3, 3, mistake, 0}}));

    // A setter's puzzle of many solutions: where the first two differ.
    enter(emptyPuzzleText(4));
    g.play.mode = GameMode::New;
    checkGrid(g);
    EXPECT_EQ(g.changes.message.value_or("").rfind("more than one solution", 0), 0u);
    ASSERT_FALSE(g.teacher.marks.empty());
    EXPECT_TRUE(std::ranges::all_of(g.teacher.marks,
                                    [](const BoardMark& m) { return m.kind == MarkKind::Open; }));
}

TEST_F(Coach, CheckingAsYouGoMarksAMistakeAsItIsMade)
{
    play(HardFour);
    ASSERT_TRUE(addNumber(g, 2, 1, 3)); // A2, right
    refreshTeacherMarks(g, true);
    EXPECT_TRUE(g.teacher.marks.empty());

    ASSERT_TRUE(addNumber(g, 3, 1, 1)); // A3, wrong
    refreshTeacherMarks(g, false);
    EXPECT_TRUE(g.teacher.marks.empty()) << "off: nothing marked";
    refreshTeacherMarks(g, true);
    EXPECT_EQ(g.teacher.marks, (std::vector<BoardMark> {{3, 1, MarkKind::Mistake, 0}}));

    removeNumber(g, 3, 1);
    refreshTeacherMarks(g, true);
    EXPECT_TRUE(g.teacher.marks.empty()) << "mended";
}
