#pragma once
// The three modes, what each allows, and the mode and "clear" buttons that act by mode.

#include "model/game.h"

#include <string_view>

// What a mode works with. The window's panels, its menu bar and the written menu buttons all
// ask here.
struct ModeRules
{
    bool sizeButtons;    // the size can be chosen
    bool goButton;       // the computer's search
    bool backupButtons;  // the play state can be saved and reloaded
    bool takesPuzzles;   // open, import, paste and new puzzles
    bool savesAndPrints; // save, print, export PDF
    bool undo;           // undo and redo of the grid's changes
    bool explains;       // the teacher explains the next step
    std::string_view prompt;
};
const ModeRules& rulesOf(GameMode mode);

void setGameMode(Game& g, GameMode mode);
void modeButtonDown(Game& g, GameMode mode); // the mode buttons: "new", "play", "comp"
void clearButtonDown(Game& g);
