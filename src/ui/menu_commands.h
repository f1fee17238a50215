#pragma once
// The menu's "print" opens the print window, which registers itself here when it is created.

#include "model/puzzle.h"

#include <functional>

// `show` puts the puzzle on the print page, shows the print window modally and returns when it
// closes. Until one is registered (or after an empty function), "print" in mode play does
// nothing.
void setShowPrintWindow(std::function<void(const Puzzle&)> show);
