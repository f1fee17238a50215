#pragma once
// The process-wide state of the puzzle, its play and its board cursor. Every subsystem
// reads and writes it directly, on the GUI thread. Arrays are indexed from 1, as the
// grid is: game[col][row] with col, row in 1..gamesize.

#include "model/types.h"

extern std::uint8_t gamesize; // 4..9
extern TMask fullmask;        // numbers 1..gamesize
extern TCell game[MaxGameSize + 1][MaxGameSize + 1];
extern TMask colfree[MaxGameSize + 1]; // per column: numbers not placed yet
extern TMask rowfree[MaxGameSize + 1]; // per row: numbers not placed yet
extern std::uint8_t gamemode;          // TGameMode

extern bool optionsok;   // verdict of the last CheckOptions
extern bool showoptions; // the options are shown on the board

extern std::uint8_t cursorcol; // board cursor; cursorrow 0 = no cursor
extern std::uint8_t cursorrow;

extern THint hints[MaxGameSize + 1]; // entries 1..9
extern TMask combimask;              // selected positions of the subset enumerator
extern std::uint8_t hintstate;       // pending finding: 0 none, 1..4 cell rules, 5 row, 6 column
extern std::uint8_t hintcount;       // findings shown, stops at 255

extern std::uint8_t solvestate; // 0 idle, 1 solution shown, 2 exhausted
extern std::uint8_t solvecol;
extern std::uint8_t solverow;
extern std::uint8_t solutioncount; // stops at 200

extern std::uint8_t backuplevel;        // states on the stack, 0..10
extern TBackup backups[MaxBackups + 1]; // entries 1..10

extern TBoardHit hover;     // board element under the mouse
extern TBoardHit lasthover; // hover before the last mouse move

// Puts every variable above back to its value at program start (before the main window's
// set-up), for tests and for a fresh start.
void ResetModelState();
