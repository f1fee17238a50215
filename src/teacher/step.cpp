/*
 * Applies a step to a board, tells whether it would change anything, and gathers and words its
 * removals. Gathering and wording read the candidates still on the board, so both must happen
 * before the step is applied.
 */
#include "teacher/step.h"

namespace {

constexpr std::string_view TechniqueNames[TechniqueCount] = {
        "single", "sign bound", "subset", "hill and valley", "fish", "chain", "trial"};

} // namespace

std::string_view techniqueName(Technique technique)
{
    return TechniqueNames[static_cast<std::size_t>(technique)];
}

void applyStep(Board& b, const Step& step)
{
    for (const Removal& removal : step.removals)
        b.candidates[removal.cell] &= static_cast<NumberSet>(~removal.values);
    // Placing comes after the removals and writes the set afresh, so the cell ends with exactly
    // the placed number whatever was taken from it.
    if (step.placedCell != NoCell) {
        b.candidates[step.placedCell] = static_cast<NumberSet>(1u << step.placedValue);
        b.settled[step.placedCell] = true;
    }
}

bool changes(const Board& b, const Step& step)
{
    // Settling an open cell counts as a change even when no candidate goes.
    if (step.placedCell != NoCell && !b.settled[step.placedCell])
        return true;
    for (const Removal& removal : step.removals)
        if (b.candidates[removal.cell] & removal.values)
            return true;
    return false;
}

std::string removalsText(const Board& b, const std::vector<Removal>& removals)
{
    std::string text;
    for (const Removal& removal : removals) {
        const NumberSet lost = b.candidates[removal.cell] & removal.values;
        if (lost == 0)
            continue;
        text += (text.empty() ? "" : ", ") + nameOf(b, removal.cell) + " loses "
                + numbersText(lost);
    }
    return text;
}

void removeFrom(const Board& b, const std::vector<CellIndex>& cells, NumberSet values,
                std::vector<Removal>& removals)
{
    // Taking {1, 4} from a cell with {4, 6} records only 4; a cell with {6} gets no entry.
    for (CellIndex cell : cells)
        if (b.candidates[cell] & values)
            removals.push_back({cell, static_cast<NumberSet>(b.candidates[cell] & values)});
}
