#pragma once
// kelvaro --explain FILE

#include "app/command_line.h"

// The teacher's whole path through the givens and signs of FILE (teacher/teacher.h), one step a
// line: "K. TECHNIQUE (FORM): SENTENCE", then the solved grid, one row of digits a line. Exit
// status 0. A puzzle without exactly one solution prints "no solution: WHY" (the first
// contradiction the teacher meets without trial; "no solution" alone when it meets none) or "more
// than one solution", exit status 1.
int runExplain(const Arguments& arguments, Console& console);
