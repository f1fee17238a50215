#pragma once
// Where the program keeps what outlives a run.

#include "io/solve_records.h"

#include <string>
#include <vector>

// $XDG_STATE_HOME/kelvaro, or ~/.local/state/kelvaro.
std::string stateFolder();
std::string keptGameFile();
std::string solveRecordsFile();
// $XDG_CONFIG_HOME/kelvaro/kelvaro.ini, or under ~/.config.
std::string settingsFile();

// The contents of a kept file. `missing` when there is none; `error` says why it could not be
// read, also when it is larger than anything the program keeps.
std::string readKeptFile(const std::string& path, bool& missing, std::string& error);

// The player's solves as kept; none when there are none or they cannot be read.
std::vector<SolveRecord> keptSolves();
