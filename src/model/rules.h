#pragma once
// The deduction rules: four sign rules around one cell and the naked-subset rules of a row or
// column. A rule never changes the grid; it reports what it found in `entries` (1..9) of the list,
// which it clears first, so after a rule that found nothing the list is all zero.

#include "model/game.h"

void clearHints(HintList& list);

// For two cells whose sign wants `smaller` < `larger` (their candidates): replaces each mask by
// its members that no value of the other cell allows; true when either is left non-empty.
bool comparePair(const Puzzle& p, NumberSet& smaller, NumberSet& larger);

NumberSet belowSecondMax(const Puzzle& p,
                         NumberSet u); // numbers below the second-largest member of u
NumberSet aboveSecondMin(const Puzzle& p,
                         NumberSet u); // numbers above the second-smallest member of u

// None, or the first of the four cell rules that fires on cell (c, r); c, r in 1..size.
HintRule checkCellRules(const Puzzle& p, HintList& list, std::uint8_t c, std::uint8_t r);

// RowSubset or ColumnSubset when k cells of the line hold exactly k numbers that other cells of
// the line also hold; None otherwise. k in 1..size-1.
HintRule rowSubsetRule(const Puzzle& p, HintList& list, std::uint8_t r, std::uint8_t k);
HintRule columnSubsetRule(const Puzzle& p, HintList& list, std::uint8_t c, std::uint8_t k);

// The k-subsets of the positions 1..size in `combination`, in lexicographic order.
void firstCombination(const Puzzle& p, HintList& list, std::uint8_t k);
bool nextCombination(const Puzzle& p, HintList& list,
                     std::uint8_t k); // false, with combination unchanged, after the last one
