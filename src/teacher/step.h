#pragma once
// One step of the teacher: the technique, the cells that cause it, what it places or removes,
// and its words.

#include "teacher/board.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Simplest first: the order in which they are tried.
enum class Technique : std::uint8_t { Single, SignBound, Subset, HillValley, Fish, Chain, Trial };
inline constexpr int TechniqueCount = 7;
inline constexpr std::array<Technique, TechniqueCount> AllTechniques = {
        Technique::Single, Technique::SignBound, Technique::Subset, Technique::HillValley,
        Technique::Fish,   Technique::Chain,     Technique::Trial};

std::string_view techniqueName(Technique technique); // "single", "sign bound", ...

struct Removal
{
    CellIndex cell = 0;
    NumberSet values = 0;
};

inline constexpr CellIndex NoCell = 255;

struct Step
{
    Technique technique = Technique::Single;
    std::string form;              // the technique's form: "hidden pair", "X-wing", ...
    std::vector<CellIndex> causes; // the cells it rests on
    CellIndex placedCell = NoCell; // the cell it settles, if any
    int placedValue = 0;
    std::vector<Removal> removals; // candidates it takes away
    std::string where;             // "look for a hidden pair in row C"
    std::string sentence;          // the whole step in one line
};

// Settles the placed cell and takes the removals away.
void applyStep(Board& b, const Step& step);

// Whether the step changes anything on the board.
bool changes(const Board& b, const Step& step);

// "C2 loses 1 and 4, C5 loses 6": the removals of a step that the board still has.
std::string removalsText(const Board& b, const std::vector<Removal>& removals);

// Takes `values` from each of `cells` that holds any of them; the step's removals.
void removeFrom(const Board& b, const std::vector<CellIndex>& cells, NumberSet values,
                std::vector<Removal>& removals);
