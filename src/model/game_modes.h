#pragma once
// The three modes, and the mode and "clear" buttons that act by mode.

#include "model/game.h"

void SetGameMode(TGame& g, std::uint8_t mode);     // gmNew, gmPlay or gmComp
void ModeButtonDown(TGame& g, std::uint8_t btnNr); // "new" 0, "play" 1, "comp" 2
void ClearButtonDown(TGame& g);
