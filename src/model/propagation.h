#pragma once
// Narrowing the numbers of the search cells: only numbers that belong to no completion of the
// grid are removed, so a search that branches in a fixed order over what is left still meets
// every solution, in the same order.

#include "model/search_network.h"

#include <cstdint>

// How hard a line is looked at: Basic takes out placed numbers and places a number that has only
// one cell left; Matching also removes every number that no assignment of the whole line uses.
enum class PropagationStrength : std::uint8_t { Basic, Matching };

// Narrows `values` (one per search cell) to a fixed point, starting from the lines in
// `dirtyLines` and the signs of the cells in `changed`. False when some cell has no number left.
bool propagate(const SearchNetwork& net, NumberSet* values, std::uint32_t dirtyLines,
               const std::uint8_t* changed, int changedCount, PropagationStrength strength);
