#pragma once
// The teacher: the techniques tried simplest first, one step at a time, and whole paths.

#include "teacher/step.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The first step of the simplest technique up to `hardest` that changes the board.
std::optional<Step> nextStep(const Board& b, Technique hardest = Technique::Trial);

struct Path
{
    std::vector<Step> steps;
    bool solved = false;
    std::optional<std::string> contradiction;  // what showed when the board could not be completed
    std::array<int, TechniqueCount> uses = {}; // steps of each technique
    std::optional<Technique> hardest;          // the hardest technique used
};

// Whether the techniques up to `hardest` solve the board, as solvePath would tell, but faster:
// singles and signs run in bulk, and no step is put in words. `board` is left where they end.
bool solvesWithin(Board& board, Technique hardest);

// Steps until the board is solved, shows a contradiction, or no technique up to `hardest` goes on.
// `board` is left as the path ends.
Path solvePath(Board& board, Technique hardest = Technique::Trial);
