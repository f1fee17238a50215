#pragma once
// The player's stack of saved play states ("save" and "reload").

void SaveBackup();
void RestoreBackup();
