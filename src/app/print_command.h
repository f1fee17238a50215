#pragma once
// kelvaro --print FILE... -o OUT.pdf [--scale S] [--options] [--paper a4|letter]

#include "app/command_line.h"

// A booklet: the puzzles FILE... (any of the three forms) six to a portrait page of OUT.pdf,
// in two columns and three rows in their order, every page with the credit line. --scale S
// (0.75 to 1.5, the print window's knob) sizes them from where the largest fits its place,
// --options prints the options of empty cells, --paper picks the paper (A4 unless told).
// Drawn on Qt's offscreen platform: no window, no display.
int runPrint(const Arguments& arguments, Console& console);
