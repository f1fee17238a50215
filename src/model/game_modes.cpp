#include "model/game_modes.h"

#include "model/cursor.h"
#include "model/game_view.h"
#include "model/grid.h"
#include "model/moves.h"
#include "model/solver.h"

#include <string>
#include <string_view>

namespace {

// The panels each mode works with, and its prompt.
struct ModePanels
{
    bool sizeButtons;
    bool goButton;
    bool backtrackButtons;
    std::string_view prompt;
};

constexpr ModePanels modePanels[] = {
        {true, false, false, "enter new game"},            // gmNew
        {false, false, true, "find solution..."},          // gmPlay
        {false, true, false, "press GO to find solution"}, // gmComp
};

// Takes the solver's numbers off the board and forgets its search.
void EndComputerSolution(TGame& g)
{
    ResetToLastPlayerMove(g);
    g.solutioncount = 0;
    g.solvestate = 0;
    DropSearch(g);
}

} // namespace

void SetGameMode(TGame& g, std::uint8_t mode)
{
    g.View().ReleaseShowOptions();
    g.showoptions = false;
    const bool known = mode <= gmComp;
    if (known)
        g.View().EnablePanels(modePanels[mode].sizeButtons, modePanels[mode].goButton,
                              modePanels[mode].backtrackButtons);
    else
        g.View().EnablePanels(false, false, false);
    if (g.gamemode == gmComp && g.solvestate != 0)
        EndComputerSolution(g);
    // Whatever changes in the other modes, the next GO starts a new search.
    DropSearch(g);
    g.gamemode = mode;
    if (!known)
        return;
    if (mode == gmPlay) {
        g.backuplevel = 0;
        g.solutioncount = 0;
        g.hintstate = 0;
    }
    g.View().ShowMessage(std::string(modePanels[mode].prompt));
}

void ModeButtonDown(TGame& g, std::uint8_t btnNr)
{
    SetGameMode(g, btnNr);
    g.View().PaintGame();
    g.View().PaintCells();
    MoveCursor(g, 1, 1);
}

void ClearButtonDown(TGame& g)
{
    switch (g.gamemode) {
    case gmNew:
        cleargame(g);
        g.View().PaintGame();
        g.View().PaintCells();
        MoveCursor(g, 1, 1);
        g.View().SetCaption("Kelvaro: ");
        break;
    case gmPlay:
        g.hintstate = 0;
        g.hintcount = 0;
        g.backuplevel = 0;
        RemovePlayerNumbers(g);
        break;
    case gmComp:
        if (g.solvestate != 0)
            EndComputerSolution(g);
        break;
    default:
        break;
    }
}
