#include "model/game_modes.h"

#include "model/cursor.h"
#include "model/game_view.h"
#include "model/grid.h"
#include "model/moves.h"
#include "model/state.h"

namespace {

// The panels each mode works with, and its prompt.
struct ModePanels
{
    bool sizeButtons;
    bool goButton;
    bool backtrackButtons;
    const char* prompt;
};

constexpr ModePanels modePanels[] = {
        {true, false, false, "enter new game"},            // gmNew
        {false, false, true, "find solution..."},          // gmPlay
        {false, true, false, "press GO to find solution"}, // gmComp
};

// Takes the solver's numbers off the board and forgets its search.
void EndComputerSolution()
{
    ResetToLastPlayerMove();
    solutioncount = 0;
    solvestate = 0;
}

} // namespace

void SetGameMode(std::uint8_t mode)
{
    View().ReleaseShowOptions();
    showoptions = false;
    const bool known = mode <= gmComp;
    if (known)
        View().EnablePanels(modePanels[mode].sizeButtons, modePanels[mode].goButton,
                            modePanels[mode].backtrackButtons);
    else
        View().EnablePanels(false, false, false);
    if (gamemode == gmComp && solvestate != 0)
        EndComputerSolution();
    gamemode = mode;
    if (!known)
        return;
    if (mode == gmPlay) {
        backuplevel = 0;
        solutioncount = 0;
        hintstate = 0;
    }
    View().ShowMessage(modePanels[mode].prompt);
}

void ModeButtonDown(std::uint8_t btnNr)
{
    SetGameMode(btnNr);
    View().PaintGame();
    View().PaintCells();
    MoveCursor(1, 1);
}

void ClearButtonDown()
{
    switch (gamemode) {
    case gmNew:
        cleargame();
        View().PaintGame();
        View().PaintCells();
        MoveCursor(1, 1);
        View().SetCaption("Kelvaro: ");
        break;
    case gmPlay:
        hintstate = 0;
        hintcount = 0;
        backuplevel = 0;
        RemovePlayerNumbers();
        break;
    case gmComp:
        if (solvestate != 0)
            EndComputerSolution();
        break;
    default:
        break;
    }
}
