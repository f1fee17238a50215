#pragma once
// A puzzle in play, as a value: the grid with its bookkeeping (TPuzzle), and the rest of what
// playing it keeps, grouped by how long each part lives. The window owns one; the generator, the
// command line and the tests make as many as they like. A game shows itself through its `view`;
// without one it shows nothing.

#include "model/puzzle.h"
#include "model/solution_search.h"

#include <optional>

class GameView;

// How the puzzle is being played: the mode, the options flag, the board cursor and the mouse.
struct TPlayState
{
    std::uint8_t gamemode = gmNew; // TGameMode
    bool optionsok = false;        // verdict of the last CheckOptions
    bool showoptions = false;      // the options are shown on the board
    std::uint8_t cursorcol = 0;    // board cursor; cursorrow 0 = no cursor
    std::uint8_t cursorrow = 0;
    TBoardHit hover;     // board element under the mouse
    TBoardHit lasthover; // hover before the last mouse move
};

// What the deduction rules report: entries 1..9, and the subset enumerator's selection.
struct THintList
{
    THint hints[MaxGameSize + 1] = {};
    TMask combimask = 0; // selected positions 1..gamesize of the current line
};

// The hint pass between two presses.
struct THintPass
{
    std::uint8_t hintstate = 0; // pending finding: 0 none, 1..4 cell rules, 5 row, 6 column
    std::uint8_t hintcount = 0; // findings shown, stops at 255
};

// The computer's search in mode comp.
struct TSolveState
{
    std::uint8_t solvestate = 0; // 0 idle, 1 solution shown, 2 exhausted
    std::uint8_t solvecol = 0;
    std::uint8_t solverow = 0;
    std::uint8_t solutioncount = 0; // stops at 200
    // The search behind "GO", from its first press until the computer's solution is taken back;
    // it keeps its place between presses, also when a press was stopped.
    std::optional<SolutionSearch> search;
};

// The player's saved states in mode play.
struct TBackupStack
{
    std::uint8_t backuplevel = 0;         // states on the stack, 0..10
    TBackup backups[MaxBackups + 1] = {}; // entries 1..10
};

struct TGame : TPuzzle, TPlayState, THintList, THintPass, TSolveState, TBackupStack
{
    GameView* view = nullptr; // not owned

    // The view, or one that shows nothing.
    GameView& View() const;
};
