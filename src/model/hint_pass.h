#pragma once
// The hint pass: the first request shows the first finding of the deduction rules (marks on
// the board, an explanation on the message line) and keeps it pending in `hintstate`; the next
// request deletes its red options. `hintcount` counts the findings shown, up to 255.

#include "model/game.h"

#include <string>

void ProcessHints(TGame& g); // needs optionsok; refuses while the options are hidden
void ApplyHints(TGame& g);   // deletes the pending finding's `delmask` options
std::string SingleOptionText(const TGame& g); // names the cell of a size-1 subset
std::string
SingleCellText(const TGame& g); // names the one cell left out of a size gamesize-1 subset

// The i-th subset size tried (i in 0..gamesize-2): the smallest and the largest size not yet
// tried, in turn, so that single cells and single places come first.
std::uint8_t SubsetSize(std::uint8_t gamesize, std::uint8_t i);

void HintButtonDown(TGame& g);  // the "hint" button: the check first, then the pass
void DropPendingHint(TGame& g); // Escape in mode play: the pending finding and its marks go
