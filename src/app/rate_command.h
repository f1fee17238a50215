#pragma once
// kelvaro --rate FILE

#include "app/command_line.h"

// Rates the givens and signs of FILE (generator/rating.h) and prints "level: LEVEL", the
// teacher's hardest technique "hardest: TECHNIQUE" and how often it used each, "uses: single 30,
// sign bound 12" (teacher/teacher.h), then "presses: P" and "hints: H", what the player's presses of "hint" come to, and for a hard
// puzzle "stuck: K cells open, the first CELL". Exit status 0. A puzzle without exactly one
// solution has no level: "no level: no solution" or "no level: more than one solution", exit
// status 1.
int runRate(const Arguments& arguments, Console& console);
