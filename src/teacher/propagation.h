#pragma once
// The quick consequences that chains and trials follow: singles and single signs, without words.

#include "teacher/board.h"

#include <vector>

struct Placement
{
    CellIndex cell = 0;
    int value = 0;
};

// Settles `cell` to `value` and takes the value from its row and column.
void settle(Board& b, CellIndex cell, int value);

// Settles singles and narrows each sign's two cells until nothing changes or `maxPlacements`
// cells were settled; the settled cells go to `trace` in order. False, with the reason in
// `why`, when a contradiction shows.
bool propagateSimple(Board& b, int maxPlacements, std::vector<Placement>& trace, std::string& why);

// "D5 is 3, E5 is 1": the placements in order, at most `shown` of them.
std::string traceText(const Board& b, const std::vector<Placement>& trace, std::size_t shown = 12);
