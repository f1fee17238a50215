#pragma once
// The player's stack of saved play states ("save" and "reload").

#include "model/game.h"

void SaveBackup(TGame& g);
void RestoreBackup(TGame& g);
