#include "teacher/techniques.h"

#include "teacher/propagation.h"
#include "teacher/quick_propagation.h"
#include "teacher/trial_memory.h"

#include <algorithm>
#include <bit>

namespace {

// A contradiction this few placements away is shown without looking for a shorter one: the
// look over every cell and number costs more than the few steps it could save.
constexpr std::size_t ShortEnough = 6;

// The unsettled cells, fewest candidates first: their trials are the shortest to follow.
std::vector<CellIndex> trialOrder(const Board& b)
{
    std::vector<CellIndex> cells;
    cells.reserve(static_cast<std::size_t>(b.cellCount()));
    for (int count = 0; count <= b.size; ++count)
        for (CellIndex cell = 0; cell < b.cellCount(); ++cell)
            if (!b.settled[cell] && bitCount(b.candidates[cell]) == count)
                cells.push_back(cell);
    return cells;
}

// The first of them, the cell a nested trial splits on; NoCell when every cell is settled.
CellIndex fewestCandidates(const Board& b)
{
    CellIndex fewest = NoCell;
    for (CellIndex cell = 0; cell < b.cellCount(); ++cell)
        if (!b.settled[cell]
            && (fewest == NoCell || bitCount(b.candidates[cell]) < bitCount(b.candidates[fewest])))
            fewest = cell;
    return fewest;
}

Step refutation(const Board& b, CellIndex cell, int value)
{
    Step step;
    step.technique = Technique::Trial;
    step.causes = {cell};
    step.removals.push_back({cell, static_cast<NumberSet>(1u << value)});
    step.where = "try " + std::to_string(value) + " in " + nameOf(b, cell)
            + " and follow it to a contradiction";
    return step;
}

std::optional<Step> trialStep(const Board& b, CellIndex cell, int value,
                              const std::vector<Placement>& trace, const std::string& why)
{
    Step step = refutation(b, cell, value);
    step.form = "trial";
    step.sentence = "if " + nameOf(b, cell) + " were " + std::to_string(value)
            + (trace.empty() ? "" : ", then " + traceText(b, trace)) + ": " + why + "; so "
            + nameOf(b, cell) + " loses " + std::to_string(value);
    return step;
}

// The same with singles and signs followed pass by pass, for a board where they still change
// something before any trial.
std::optional<Step> tracedTrial(const Board& b)
{
    std::optional<Step> best;
    std::size_t bestLength = 0;
    for (CellIndex cell : trialOrder(b))
        for (int value = 1; value <= b.size; ++value) {
            if (!(b.candidates[cell] & (1u << value)))
                continue;
            Board trial = b;
            settle(trial, cell, value);
            std::vector<Placement> trace;
            std::string why;
            const int reach = best ? static_cast<int>(bestLength) : b.cellCount();
            if (propagateSimple(trial, reach, trace, why))
                continue;
            if (best && trace.size() >= bestLength)
                continue;
            best = trialStep(b, cell, value, trace, why);
            bestLength = trace.size();
            if (bestLength <= ShortEnough)
                return best;
        }
    return best;
}

// Singles and signs alone: the shortest contradiction of any cell and number, each trial followed
// no further than the shortest found so far and put in words only when it is the shortest.
std::optional<Step> quickTrial(const Board& b)
{
    if (!QuickPropagation::atRest(b))
        return tracedTrial(b);
    TrialMemory& memory = TrialMemory::ofThisThread();
    memory.rebase(b);
    const QuickPropagation quick(b);
    std::optional<Step> best;
    int bestLength = b.cellCount();
    Refutation refuted;
    for (CellIndex cell : trialOrder(b))
        for (int value = 1; value <= b.size; ++value) {
            if (!(b.candidates[cell] & (1u << value)))
                continue;
            const std::size_t slot = TrialMemory::slot(cell, value);
            TrialMemory::Known& known = memory.known(slot);
            if (known == TrialMemory::Open && !memory.refutedNow(quick, slot))
                continue;
            if (known == TrialMemory::Nothing) {
                memory.followedNow(slot);
                // Followed to its end, which is remembered; a contradiction before the shortest
                // so far comes the same way as when followed no further.
                known = quick.refutes(cell, value, b.cellCount(), refuted, &memory.end(slot))
                        ? TrialMemory::Refuted
                        : TrialMemory::Open;
                if (known == TrialMemory::Open || refuted.length >= bestLength)
                    continue;
            } else {
                known = TrialMemory::Refuted;
                if (!quick.refutes(cell, value, bestLength, refuted))
                    continue;
            }
            best = trialStep(b, cell, value, refuted.placements(), refuted.why(b));
            bestLength = refuted.length;
            if (bestLength <= static_cast<int>(ShortEnough))
                return best;
        }
    return best;
}

// Whether the board has no completion at all, by a search that narrows each branch with singles
// and signs and splits on the cell with the fewest candidates; `branches` counts the branches.
bool noCompletion(Board b, long& branches)
{
    ++branches;
    std::vector<Placement> trace;
    std::string why;
    if (!propagateSimple(b, b.cellCount(), trace, why) || contradiction(b))
        return true;
    const std::vector<CellIndex> order = trialOrder(b);
    if (order.empty())
        return false;
    const CellIndex cell = order.front();
    for (int value = 1; value <= b.size; ++value) {
        if (!(b.candidates[cell] & (1u << value)))
            continue;
        Board next = b;
        settle(next, cell, value);
        if (!noCompletion(next, branches))
            return false;
    }
    return true;
}

// The same for `cell` settled to `value` on a board where singles and signs rest, followed by the
// quick propagation: it reaches the same board, so the branches are the same.
bool noCompletionAfter(const Board& b, const QuickPropagation& quick, CellIndex cell, int value,
                       long& branches)
{
    ++branches;
    TrialState end;
    Refutation refuted;
    if (quick.refutes(cell, value, b.cellCount(), refuted, &end))
        return true;
    Board next = b;
    std::copy_n(end.candidates, b.cellCount(), next.candidates);
    std::copy_n(end.settled, b.cellCount(), next.settled);
    if (contradiction(next))
        return true;
    const CellIndex split = fewestCandidates(next);
    if (split == NoCell)
        return false;
    const QuickPropagation deeper(next);
    for (int number = 1; number <= b.size; ++number)
        if ((next.candidates[split] & (1u << number))
            && !noCompletionAfter(next, deeper, split, number, branches))
            return false;
    return true;
}

// Where singles and signs never reach a contradiction at once: a number in the cell with the
// fewest candidates after which no way of going on completes the grid.
std::optional<Step> deepTrial(const Board& b)
{
    const std::vector<CellIndex> order = trialOrder(b);
    if (order.empty())
        return std::nullopt;
    const CellIndex cell = order.front();
    std::optional<QuickPropagation> quick;
    if (QuickPropagation::atRest(b))
        quick.emplace(b);
    for (int value = 1; value <= b.size; ++value) {
        if (!(b.candidates[cell] & (1u << value)))
            continue;
        Board trial = b;
        settle(trial, cell, value);
        long branches = 0;
        if (!(quick ? noCompletionAfter(b, *quick, cell, value, branches)
                    : noCompletion(trial, branches)))
            continue;
        Step step = refutation(b, cell, value);
        step.form = "nested trial";
        step.sentence = "if " + nameOf(b, cell) + " were " + std::to_string(value)
                + ", every way on ends in a contradiction (" + std::to_string(branches)
                + " trials inside, each followed by singles and signs); so " + nameOf(b, cell)
                + " loses " + std::to_string(value);
        return step;
    }
    return std::nullopt;
}

} // namespace

std::optional<Step> findTrial(const Board& b)
{
    if (auto step = quickTrial(b))
        return step;
    return deepTrial(b);
}
