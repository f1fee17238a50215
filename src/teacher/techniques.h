#pragma once
// The techniques, one file each. A finder looks at the board and returns the first step of its
// technique that changes something, in a fixed order, or nothing. None of them changes the board.

#include "teacher/step.h"

#include <optional>

// A cell with one candidate, or a number with one place in a row or column, is settled; a settled
// number leaves the candidates of its row and column.
std::optional<Step> findSingle(const Board& b);

// For a < b: b loses every value up to min(a), a every value from max(b), followed along chains
// of signs that bend across rows and columns.
std::optional<Step> findSignBound(const Board& b);

// In a line, k cells holding only k numbers (naked) or k numbers with only k places (hidden),
// whichever form is smaller, k from 2 up.
std::optional<Step> findSubset(const Board& b);

// A cell greater than two chains of its own row or column (all their cells differ) is at least
// their total length + 1; the mirror for smaller.
std::optional<Step> findHillValley(const Board& b);

// For one number, k rows whose places for it lie in k columns (X-wing, swordfish, jellyfish), and
// the same with rows and columns swapped: the number leaves those columns elsewhere.
std::optional<Step> findFish(const Board& b);

// Both values of a two-valued cell, or both places of a number with two places in a line, followed
// by singles and signs for a bounded number of placements: what both take away goes, and a branch
// that ends in a contradiction is refuted.
std::optional<Step> findChain(const Board& b);

// A number tried in a cell and followed to a contradiction: the cell loses it. With singles and
// signs first; where they never reach one, with every technique, trial included.
std::optional<Step> findTrial(const Board& b);
