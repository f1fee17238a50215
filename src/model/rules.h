#pragma once
// The deduction rules: four sign rules around one cell and the naked-subset rules of a row or
// column. A rule never changes the grid; it reports what it found in `hints` (entries 1..9),
// which it clears first, so after a rule that found nothing the list is all zero.

#include "model/game.h"

// Results of the rules; a finding's result is the `hintstate` that keeps it pending.
inline constexpr std::uint8_t RuleRowCompare = 1;    // sign to the right neighbour
inline constexpr std::uint8_t RuleColumnCompare = 2; // sign to the cell below
inline constexpr std::uint8_t RuleRowBetween = 3;    // smaller or larger than both row neighbours
inline constexpr std::uint8_t RuleColumnBetween = 4; // the same with the cells above and below
inline constexpr std::uint8_t RuleRowSubset = 5;
inline constexpr std::uint8_t RuleColumnSubset = 6;

void ClearHints(THintList& list);

// For two cells whose sign wants `smaller` < `larger` (their candidates): replaces each mask by
// its members that no value of the other cell allows; true when either is left non-empty.
bool ComparePair(const TPuzzle& p, TMask& smaller, TMask& larger);

TMask BelowSecondMax(const TPuzzle& p, TMask u); // numbers below the second-largest member of u
TMask AboveSecondMin(const TPuzzle& p, TMask u); // numbers above the second-smallest member of u

// 0, or the first of the rules 1..4 that fires on cell (c, r); c, r in 1..gamesize.
std::uint8_t CheckCellRules(const TPuzzle& p, THintList& list, std::uint8_t c, std::uint8_t r);

// 5 (row) or 6 (column) when k cells of the line hold exactly k numbers that other cells of
// the line also hold; 0 otherwise. k in 1..gamesize-1.
std::uint8_t RowSubsetRule(const TPuzzle& p, THintList& list, std::uint8_t r, std::uint8_t k);
std::uint8_t ColumnSubsetRule(const TPuzzle& p, THintList& list, std::uint8_t c, std::uint8_t k);

// The k-subsets of the positions 1..gamesize in `combimask`, in lexicographic order.
void FirstCombination(const TPuzzle& p, THintList& list, std::uint8_t k);
bool NextCombination(const TPuzzle& p, THintList& list,
                     std::uint8_t k); // false, with combimask unchanged, after the last one
