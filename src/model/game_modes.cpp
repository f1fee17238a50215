/*
 * Switches a game between its modes and carries out the clear button, which empties the grid,
 * removes the player's numbers or takes back the computer's solution, depending on the mode. A
 * constant table holds what each mode permits and its prompt. A solution on the board is undone
 * before the new mode is stored.
 */
#include "model/game_modes.h"

#include "model/cursor.h"
#include "model/grid.h"
#include "model/moves.h"
#include "model/solver.h"

#include <string>
#include <string_view>

namespace {

// By mode: new, play, comp.
constexpr ModeRules ModeRuleTable[] = {
        {true, false, false, true, false, true, false, "enter new game"},
        {false, false, true, true, true, true, true, "find solution..."},
        {false, true, false, false, false, false, false, "press GO to find solution"},
};

// Takes the solver's numbers off the board and forgets its search.
void endComputerSolution(Game& g)
{
    resetToLastPlayerMove(g);
    g.solver.solutionCount = 0;
    g.solver.status = SolveStatus::Idle;
    dropSearch(g);
}

} // namespace

// The enum value is the index, so the table rows must stay in the order of the enumerators.
const ModeRules& rulesOf(GameMode mode) { return ModeRuleTable[static_cast<int>(mode)]; }

void setGameMode(Game& g, GameMode mode)
{
    g.play.showOptions = false;
    // Tests the mode being left, so it has to come before the assignment below.
    if (g.play.mode == GameMode::Comp && g.solver.status != SolveStatus::Idle)
        endComputerSolution(g);
    // Whatever changes in the other modes, the next GO starts a new search.
    dropSearch(g);
    g.play.mode = mode;
    if (mode == GameMode::Play) {
        g.backups.level = 0;
        g.solver.solutionCount = 0;
        g.hints.pending = HintRule::None;
    }
    g.changes.say(std::string(rulesOf(mode).prompt));
}

void modeButtonDown(Game& g, GameMode mode)
{
    setGameMode(g, mode);
    moveCursor(g, 1, 1);
}

void clearButtonDown(Game& g)
{
    switch (g.play.mode) {
    case GameMode::New:
        clearGrid(g);
        moveCursor(g, 1, 1);
        g.name = "";
        break;
    case GameMode::Play:
        g.hints.pending = HintRule::None;
        g.hints.count = 0;
        g.backups.level = 0;
        removePlayerNumbers(g);
        break;
    case GameMode::Comp:
        // Idle means there is no solution to take back.
        if (g.solver.status != SolveStatus::Idle)
            endComputerSolution(g);
        break;
    }
}
