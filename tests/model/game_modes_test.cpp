// Switching between the three modes, and the mode and "clear" buttons.

#include "model_fixture.h"

#include "model/game_modes.h"
#include "model/numbers.h"
#include "model/solver.h"

namespace {

using namespace modeltest;
using GameModes = ModelFixture;

const char* const start = R"(
4
1000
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
)";

struct ModeCase
{
    TGameMode mode;
    bool sizeButtons, goButton, backtrackButtons;
    const char* prompt;
};

const ModeCase modeCases[] = {
        {gmNew, true, false, false, "enter new game"},
        {gmPlay, false, false, true, "find solution..."},
        {gmComp, false, true, false, "press GO to find solution"},
};

TEST_F(GameModes, EveryModeHidesTheOptionsAndEnablesItsOwnPanel)
{
    for (TGameMode from : {gmNew, gmPlay, gmComp})
        for (const ModeCase& c : modeCases) {
            Enter(start);
            g.gamemode = from;
            g.showoptions = true;
            SetGameMode(g, c.mode);
            const std::string where = std::to_string(from) + " -> " + std::to_string(c.mode);
            EXPECT_EQ(g.gamemode, c.mode) << where;
            EXPECT_FALSE(g.showoptions) << where;
            EXPECT_EQ(view.Count("ReleaseShowOptions"), 1) << where;
            EXPECT_EQ(view.sizeButtonsEnabled, c.sizeButtons) << where;
            EXPECT_EQ(view.goButtonEnabled, c.goButton) << where;
            EXPECT_EQ(view.backtrackButtonsEnabled, c.backtrackButtons) << where;
            EXPECT_EQ(view.messages, std::vector<std::string> {c.prompt}) << where;
        }
}

TEST_F(GameModes, PlayModeStartsWithoutBackupsOrPendingHint)
{
    for (TGameMode from : {gmNew, gmPlay}) {
        g.gamemode = from;
        g.backuplevel = 4;
        g.hintstate = 5;
        g.solutioncount = 3;
        SetGameMode(g, gmPlay);
        EXPECT_EQ(g.backuplevel, 0);
        EXPECT_EQ(g.hintstate, 0);
        EXPECT_EQ(g.solutioncount, 0);
    }
}

TEST_F(GameModes, OtherModesKeepThePlayState)
{
    for (TGameMode to : {gmNew, gmComp}) {
        g.gamemode = gmPlay;
        g.backuplevel = 4;
        g.hintstate = 5;
        SetGameMode(g, to);
        EXPECT_EQ(g.backuplevel, 4);
        EXPECT_EQ(g.hintstate, 5);
    }
}

TEST_F(GameModes, LeavingCompTakesBackTheSolution)
{
    Enter(start);
    SetGameMode(g, gmComp);
    RunSolver(g);
    ASSERT_EQ(Numbers(g), "1234\n2143\n3412\n4321\n");
    view.Clear();
    SetGameMode(g, gmPlay);
    EXPECT_EQ(Numbers(g), "1000\n0000\n0000\n0000\n");
    EXPECT_EQ(Origins(g), "GPPP\nPPPP\nPPPP\nPPPP\n");
    EXPECT_EQ(g.game[2][1].options, Set({2, 3, 4}));
    EXPECT_EQ(g.solvestate, 0);
    EXPECT_EQ(g.solutioncount, 0);
    EXPECT_EQ(g.backuplevel, 0);
    EXPECT_EQ(view.messages,
              (std::vector<std::string> {"game reset to last player move", "find solution..."}));
    EXPECT_EQ(view.message, "find solution...");
}

TEST_F(GameModes, LeavingCompBeforeGoResetsNothing)
{
    Enter(start);
    SetGameMode(g, gmComp);
    g.solutioncount = 2; // left from an earlier search
    view.Clear();
    SetGameMode(g, gmNew);
    EXPECT_EQ(view.messages, std::vector<std::string> {"enter new game"});
    EXPECT_EQ(view.Count("PaintCells"), 0);
    EXPECT_EQ(g.solutioncount, 2);
}

TEST_F(GameModes, LeavingCompAfterTheSearchEndedStillResets)
{
    Enter(start);
    SetGameMode(g, gmComp);
    g.solvestate = 2;
    g.solutioncount = 9;
    SetGameMode(g, gmNew);
    EXPECT_EQ(g.solvestate, 0);
    EXPECT_EQ(g.solutioncount, 0);
}

TEST_F(GameModes, ModeButtonRepaintsAndPutsTheCursorOnA1)
{
    Enter(start);
    g.cursorcol = 3;
    g.cursorrow = 2;
    ModeButtonDown(g, gmPlay);
    EXPECT_EQ(g.gamemode, gmPlay);
    EXPECT_EQ(view.calls,
              (std::vector<std::string> {"ReleaseShowOptions", "EnablePanels backtrack",
                                         "ShowMessage find solution...", "PaintGame", "PaintCells",
                                         "EraseCursorFrame 3 2", "ShowCursorFrame 1 1"}));
}

TEST_F(GameModes, ClearInNewModeEmptiesEverythingAndDropsTheFileName)
{
    Enter(start);
    ClearButtonDown(g);
    EXPECT_EQ(Numbers(g), "0000\n0000\n0000\n0000\n");
    EXPECT_EQ(g.game[1][1].hsign, sgNone);
    EXPECT_EQ(g.game[1][1].options, g.fullmask);
    EXPECT_EQ(view.caption, "Kelvaro: ");
    EXPECT_EQ(view.calls,
              (std::vector<std::string> {"AddDebugLine cleargame, gamesize= 4", "PaintGame",
                                         "PaintCells", "ShowCursorFrame 1 1",
                                         "SetCaption Kelvaro: "}));
}

TEST_F(GameModes, ClearInPlayModeKeepsTheGivensAndSigns)
{
    Enter(start);
    g.gamemode = gmPlay;
    Put(g, 2, 2, 3, ogPlayer);
    Put(g, 3, 3, 1, ogSolver);
    g.hintstate = 1;
    g.hintcount = 12;
    g.backuplevel = 2;
    g.solutioncount = 5;
    ClearButtonDown(g);
    EXPECT_EQ(Numbers(g), "1000\n0000\n0000\n0000\n");
    EXPECT_EQ(g.game[1][1].hsign, sgLess);
    EXPECT_EQ(g.hintstate, 0);
    EXPECT_EQ(g.hintcount, 0);
    EXPECT_EQ(g.backuplevel, 0);
    EXPECT_EQ(g.solutioncount, 0);
    EXPECT_EQ(view.message, "removed all player numbers");
}

TEST_F(GameModes, ClearInCompModeEndsOnlyAShownSolution)
{
    Enter(start);
    SetGameMode(g, gmComp);
    view.Clear();
    ClearButtonDown(g);
    EXPECT_TRUE(view.calls.empty());

    RunSolver(g);
    RunSolver(g);
    EXPECT_EQ(g.solutioncount, 2);
    view.Clear();
    ClearButtonDown(g);
    EXPECT_EQ(Numbers(g), "1000\n0000\n0000\n0000\n");
    EXPECT_EQ(g.solvestate, 0);
    EXPECT_EQ(g.solutioncount, 0);
    EXPECT_EQ(g.gamemode, gmComp);
    EXPECT_EQ(view.message, "game reset to last player move");

    RunSolver(g); // a new search starts from the first solution
    EXPECT_EQ(view.message, "solved (1)  (press CLEAR to end computer solving)");
    EXPECT_EQ(Numbers(g), "1234\n2143\n3412\n4321\n");
}

} // namespace
