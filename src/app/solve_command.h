#pragma once
// kelvaro --solve FILE [--limit K]

#include "app/command_line.h"

// Loads FILE as the window's "load" does and prints the solutions that pressing GO over and over
// shows, in its order: each as N lines of N digits and a blank line, then "solutions: K", with
// " (limit)" when more are left past the limit. A grid that breaks a rule is never printed:
// givens that break a sign or repeat a number leave the puzzle without a solution. Exit status 0
// with a solution, 1 without.
int runSolve(const Arguments& arguments, Console& console);
