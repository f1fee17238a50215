// The undo history: steps back and forth, a new step after undoing, and how a change is told.

#include "model_fixture.h"

#include "model/grid.h"
#include "model/moves.h"
#include "model/undo_history.h"

namespace {

using namespace modeltest;
using UndoHistory = ModelFixture;

TEST_F(UndoHistory, StepsBackAndForthAndANewStepEndsTheWayForward)
{
    Enter(EmptyPuzzleText(4));
    g.gamemode = gmPlay;
    TUndoHistory history;
    EXPECT_FALSE(history.CanUndo());
    std::vector<TPuzzle> states {g};
    for (std::uint8_t n : {std::uint8_t(1), std::uint8_t(2), std::uint8_t(3)}) {
        const TPuzzle before = g;
        ASSERT_TRUE(AddNumber(g, n, 1, n));
        history.Record(before, g, "step " + std::to_string(n));
        states.push_back(g);
    }
    EXPECT_EQ(history.Undo().what, "step 3");
    EXPECT_TRUE(SameGrid(history.Undo().before, states[1]));
    EXPECT_TRUE(history.CanRedo());
    EXPECT_TRUE(SameGrid(history.Redo().after, states[2]));
    history.Record(states[2], states[0], "another");
    EXPECT_FALSE(history.CanRedo()) << "step 3 is gone";
    EXPECT_EQ(history.Undo().what, "another");
    EXPECT_EQ(history.Undo().what, "step 2");
    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(UndoHistory, AChangeIsToldByWhatChanged)
{
    Enter(EmptyPuzzleText(5));
    const TPuzzle start = g;
    const struct
    {
        const char* what;
        void (*change)(TGame& game);
    } cases[] = {
            {"B3: added nr.4",
             [](TGame& game) { game.gamemode = gmPlay, AddNumber(game, 3, 2, 4); }},
            {"B3: deleted option 4",
             [](TGame& game) { game.game[3][2].options &= TMask(~(1u << 4)); }},
            {"B3: options", [](TGame& game) { game.game[3][2].options = TMask(0x6); }},
            {"sign right of A1: >", [](TGame& game) { SetHorSign(game, 1, 1, sgGreater); }},
            {"sign below A1: <", [](TGame& game) { SetVerSign(game, 1, 1, sgLess); }},
            {"the clear",
             [](TGame& game) { game.game[1][1].options = 0, game.game[2][2].options = 0; }},
    };
    for (const auto& c : cases) {
        static_cast<TPuzzle&>(g) = start;
        c.change(g);
        EXPECT_FALSE(SameGrid(start, g)) << c.what;
        EXPECT_EQ(DescribeChange(start, g, "the clear"), c.what);
    }
    TGame taken = g;
    static_cast<TPuzzle&>(taken) = start;
    taken.gamemode = gmPlay;
    ASSERT_TRUE(AddNumber(taken, 1, 1, 3));
    EXPECT_EQ(DescribeChange(taken, start, ""), "A1: removed nr.3");
    EXPECT_TRUE(SameGrid(g, g));
}

} // namespace
