#include "teacher/techniques.h"

#include <bit>

namespace {

// How far each cell's bound is pushed along chains of signs: `bound` is the least (or the
// greatest) value the cell can take, `from` the neighbour that set it.
struct Bounds
{
    int bound[MaxGameSize * MaxGameSize] = {};
    CellIndex from[MaxGameSize * MaxGameSize] = {};
};

// Lower bounds when `upward`: the larger cell of a sign is above its smaller one's bound.
Bounds chainBounds(const Board& b, bool upward)
{
    Bounds bounds;
    for (CellIndex cell = 0; cell < b.cellCount(); ++cell) {
        const NumberSet c = b.candidates[cell];
        bounds.bound[cell] = c == 0 ? (upward ? b.size + 1 : 0)
                : upward            ? std::countr_zero(c)
                                    : std::bit_width(c) - 1;
        bounds.from[cell] = NoCell;
    }
    // Each round lengthens the chains by one; a chain is never longer than the grid has cells,
    // and a ring of signs runs out of numbers long before that.
    for (int round = 0; round < b.cellCount(); ++round) {
        bool changed = false;
        for (const SignPair& sign : b.signs()) {
            const CellIndex source = upward ? sign.smaller : sign.larger;
            const CellIndex target = upward ? sign.larger : sign.smaller;
            const int pushed = bounds.bound[source] + (upward ? 1 : -1);
            if (upward ? pushed > bounds.bound[target] && pushed <= b.size + 1
                       : pushed < bounds.bound[target] && pushed >= 0) {
                bounds.bound[target] = pushed;
                bounds.from[target] = source;
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    return bounds;
}

std::optional<Step> stepAt(const Board& b, const Bounds& bounds, CellIndex cell, bool upward)
{
    const int bound = bounds.bound[cell];
    const NumberSet outside = upward ? static_cast<NumberSet>((1u << bound) - 1)
                                     : static_cast<NumberSet>(~((2u << bound) - 1));
    const NumberSet lost = b.candidates[cell] & outside & b.allNumbers;
    if (lost == 0 || bounds.from[cell] == NoCell)
        return std::nullopt;
    Step step;
    step.technique = Technique::SignBound;
    std::vector<CellIndex> chain {cell};
    for (CellIndex at = bounds.from[cell];
         at != NoCell && chain.size() <= std::size_t(b.cellCount()); at = bounds.from[at])
        chain.push_back(at);
    step.causes.assign(chain.begin() + 1, chain.end());
    step.removals.push_back({cell, lost});
    const std::string relation = upward ? " > " : " < ";
    std::string chainText;
    for (std::size_t i = 0; i < chain.size(); ++i)
        chainText += (i ? relation : "") + nameOf(b, chain[i]);
    const CellIndex end = chain.back();
    const int endBound =
            upward ? std::countr_zero(b.candidates[end]) : std::bit_width(b.candidates[end]) - 1;
    step.form = chain.size() == 2 ? "sign" : "chain of signs";
    step.where = "look at the signs around " + nameOf(b, cell);
    step.sentence = chainText + " and " + nameOf(b, end)
            + (upward ? " is at least " : " is at most ") + std::to_string(endBound) + ", so "
            + nameOf(b, cell) + (upward ? " is at least " : " is at most ") + std::to_string(bound)
            + ": " + nameOf(b, cell) + " loses " + numbersText(lost);
    return step;
}

} // namespace

std::optional<Step> findSignBound(const Board& b)
{
    const Bounds lower = chainBounds(b, true);
    const Bounds upper = chainBounds(b, false);
    for (CellIndex cell = 0; cell < b.cellCount(); ++cell) {
        if (b.settled[cell])
            continue;
        if (auto step = stepAt(b, lower, cell, true))
            return step;
        if (auto step = stepAt(b, upper, cell, false))
            return step;
    }
    return std::nullopt;
}
