#pragma once
// The hint pass: the first request shows the first finding of the deduction rules (marks on
// the board, an explanation on the message line) and keeps it pending in `hints.pending`; the
// next request deletes its red options. `hints.count` counts the findings shown, up to 255.

#include "model/game.h"

#include <string>

void processHints(Game& g); // needs optionsOk; refuses while the options are hidden
void applyHints(Game& g);   // deletes the pending finding's `removed` options
std::string singleOptionText(const Game& g); // names the cell of a size-1 subset
std::string singleCellText(const Game& g);   // names the cell left out of a subset of size N-1

// The i-th subset size tried (i in 0..size-2): the smallest and the largest size not yet
// tried, in turn, so that single cells and single places come first.
std::uint8_t subsetSize(std::uint8_t size, std::uint8_t i);

void hintButtonDown(Game& g);  // the "hint" button: the check first, then the pass
void dropPendingHint(Game& g); // Escape in mode play: the pending finding and its marks go
