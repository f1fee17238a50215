#pragma once
// kelvaro --solve FILE [--limit K]

#include "app/command_line.h"

// Loads FILE as the window's "load" does and prints what pressing GO over and over shows: each
// solution as N lines of N digits and a blank line, then "solutions: K", with " (limit)" when
// more are left past the limit. Exit status 0 with a solution, 1 without.
int runSolve(const Arguments& arguments, Console& console);
