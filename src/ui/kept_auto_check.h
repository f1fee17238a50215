#pragma once
// Whether Check as you go is on, kept in the settings between runs; off until chosen.

bool keptAutoCheck();
void keepAutoCheck(bool on);
