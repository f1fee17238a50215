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
            gamemode = from;
            showoptions = true;
            SetGameMode(c.mode);
            const std::string where = std::to_string(from) + " -> " + std::to_string(c.mode);
            EXPECT_EQ(gamemode, c.mode) << where;
            EXPECT_FALSE(showoptions) << where;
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
        gamemode = from;
        backuplevel = 4;
        hintstate = 5;
        solutioncount = 3;
        SetGameMode(gmPlay);
        EXPECT_EQ(backuplevel, 0);
        EXPECT_EQ(hintstate, 0);
        EXPECT_EQ(solutioncount, 0);
    }
}

TEST_F(GameModes, OtherModesKeepThePlayState)
{
    for (TGameMode to : {gmNew, gmComp}) {
        gamemode = gmPlay;
        backuplevel = 4;
        hintstate = 5;
        SetGameMode(to);
        EXPECT_EQ(backuplevel, 4);
        EXPECT_EQ(hintstate, 5);
    }
}

TEST_F(GameModes, LeavingCompTakesBackTheSolution)
{
    Enter(start);
    SetGameMode(gmComp);
    RunSolver();
    ASSERT_EQ(Numbers(), "1234\n2143\n3412\n4321\n");
    view.Clear();
    SetGameMode(gmPlay);
    EXPECT_EQ(Numbers(), "1000\n0000\n0000\n0000\n");
    EXPECT_EQ(Origins(), "GPPP\nPPPP\nPPPP\nPPPP\n");
    EXPECT_EQ(game[2][1].options, Set({2, 3, 4}));
    EXPECT_EQ(solvestate, 0);
    EXPECT_EQ(solutioncount, 0);
    EXPECT_EQ(backuplevel, 0);
    EXPECT_EQ(view.messages,
              (std::vector<std::string> {"game reset to last player move", "find solution..."}));
    EXPECT_EQ(view.message, "find solution...");
}

TEST_F(GameModes, LeavingCompBeforeGoResetsNothing)
{
    Enter(start);
    SetGameMode(gmComp);
    solutioncount = 2; // left from an earlier search
    view.Clear();
    SetGameMode(gmNew);
    EXPECT_EQ(view.messages, std::vector<std::string> {"enter new game"});
    EXPECT_EQ(view.Count("PaintCells"), 0);
    EXPECT_EQ(solutioncount, 2);
}

TEST_F(GameModes, LeavingCompAfterTheSearchEndedStillResets)
{
    Enter(start);
    SetGameMode(gmComp);
    solvestate = 2;
    solutioncount = 9;
    SetGameMode(gmNew);
    EXPECT_EQ(solvestate, 0);
    EXPECT_EQ(solutioncount, 0);
}

TEST_F(GameModes, ModeButtonRepaintsAndPutsTheCursorOnA1)
{
    Enter(start);
    cursorcol = 3;
    cursorrow = 2;
    ModeButtonDown(gmPlay);
    EXPECT_EQ(gamemode, gmPlay);
    EXPECT_EQ(view.calls,
              (std::vector<std::string> {"ReleaseShowOptions", "EnablePanels backtrack",
                                         "ShowMessage find solution...", "PaintGame", "PaintCells",
                                         "DrawCursorFrame 3 2 FFFFFF",
                                         "DrawCursorFrame 1 1 00A0F0"}));
}

TEST_F(GameModes, ClearInNewModeEmptiesEverythingAndDropsTheFileName)
{
    Enter(start);
    ClearButtonDown();
    EXPECT_EQ(Numbers(), "0000\n0000\n0000\n0000\n");
    EXPECT_EQ(game[1][1].hsign, sgNone);
    EXPECT_EQ(game[1][1].options, fullmask);
    EXPECT_EQ(view.caption, "Kelvaro: ");
    EXPECT_EQ(view.calls,
              (std::vector<std::string> {"AddDebugLine cleargame, gamesize= 4", "PaintGame",
                                         "PaintCells", "DrawCursorFrame 1 1 00A0F0",
                                         "SetCaption Kelvaro: "}));
}

TEST_F(GameModes, ClearInPlayModeKeepsTheGivensAndSigns)
{
    Enter(start);
    gamemode = gmPlay;
    Put(2, 2, 3, ogPlayer);
    Put(3, 3, 1, ogSolver);
    hintstate = 1;
    hintcount = 12;
    backuplevel = 2;
    solutioncount = 5;
    ClearButtonDown();
    EXPECT_EQ(Numbers(), "1000\n0000\n0000\n0000\n");
    EXPECT_EQ(game[1][1].hsign, sgLess);
    EXPECT_EQ(hintstate, 0);
    EXPECT_EQ(hintcount, 0);
    EXPECT_EQ(backuplevel, 0);
    EXPECT_EQ(solutioncount, 0);
    EXPECT_EQ(view.message, "removed all player numbers");
}

TEST_F(GameModes, ClearInCompModeEndsOnlyAShownSolution)
{
    Enter(start);
    SetGameMode(gmComp);
    view.Clear();
    ClearButtonDown();
    EXPECT_TRUE(view.calls.empty());

    RunSolver();
    RunSolver();
    EXPECT_EQ(solutioncount, 2);
    view.Clear();
    ClearButtonDown();
    EXPECT_EQ(Numbers(), "1000\n0000\n0000\n0000\n");
    EXPECT_EQ(solvestate, 0);
    EXPECT_EQ(solutioncount, 0);
    EXPECT_EQ(gamemode, gmComp);
    EXPECT_EQ(view.message, "game reset to last player move");

    RunSolver(); // a new search starts from the first solution
    EXPECT_EQ(view.message, "solved (1)  (press CLEAR to end computer solving)");
    EXPECT_EQ(Numbers(), "1234\n2143\n3412\n4321\n");
}

} // namespace
