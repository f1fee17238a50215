#pragma once
// kelvaro --generate N LEVEL [--seed S] [--count K] [-o FILE]

#include "app/command_line.h"

// Makes K puzzles (1 without --count) of size N at LEVEL (easy, tricky, hard, extreme or
// recursive; a 4 x 4 puzzle is never recursive) from the seeds
// S, S+1, ...; without --seed, S comes from the clock. Each is named as generatedPuzzleName names
// it. Without -o they go to standard output as blocks, each after a comment line with its name,
// with a blank line between two. With -o they are .futo files: FILE without a ".futo" ending is the
// stem, one puzzle goes to STEM.futo, K of them to STEM-1.futo ... STEM-K.futo, and standard output
// gets a line "FILE: NAME" for each.
int runGenerate(const Arguments& arguments, Console& console);
