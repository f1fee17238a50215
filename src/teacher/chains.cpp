/*
 * Finds a step by trying two cases of which one must hold, each on its own copy of the board: a
 * case that breaks is ruled out, and otherwise whatever both cases take away can go. Cells with
 * two candidates are tried first, then numbers with two places left in a line, and the first step
 * met is returned. Each pair passes through Screen before follow plays its branches out and
 * conclude turns them into a Step.
 */
#include "teacher/techniques.h"

#include "teacher/propagation.h"
#include "teacher/trial_memory.h"

#include <bit>

namespace {

// How many cells a chain may settle in each branch before it is given up.
constexpr int ChainLength = 8;

// One branch: what follows from settling `cell` to `value`.
struct Branch
{
    CellIndex cell = 0;
    int value = 0;
    Board board;
    std::vector<Placement> trace;
    std::string why; // set when it ended in a contradiction
    bool refuted = false;
};

// Works on a copy, so the caller's board stays as it is. propagateSimple gets the trace and the
// reason text to fill, and its false result marks the branch as refuted.
Branch follow(const Board& b, CellIndex cell, int value)
{
    Branch branch {cell, value, b, {}, {}, false};
    settle(branch.board, cell, value);
    branch.refuted = !propagateSimple(branch.board, ChainLength, branch.trace, branch.why);
    return branch;
}

// Whether two branches may lead to a step, by where singles and signs end without a bound: a
// branch refuted within the bound is refuted at the end too, and what both take away within it
// they take away at the end. Only branches that pass are followed in words.
class Screen
{
public:
    explicit Screen(const Board& b) : b_(b)
    {
        // On a board not at rest memory_ stays null, and mayConclude then lets every pair through:
        // only the screening is lost, not a step.
        if (!QuickPropagation::atRest(b))
            return;
        memory_ = &TrialMemory::ofThisThread();
        // The memory belongs to the thread, not to this screen, so it is set to this board before
        // a branch is asked for.
        memory_->rebase(b);
        quick_.emplace(b);
    }

    bool mayConclude(CellIndex firstCell, int firstValue, CellIndex secondCell, int secondValue)
    {
        if (!memory_)
            return true;
        const TrialState* first = memory_->endOf(*quick_, firstCell, firstValue);
        // A branch without an end state lets the pair pass, since one refuted branch is enough for
        // a step.
        if (!first)
            return true;
        const TrialState* second = memory_->endOf(*quick_, secondCell, secondValue);
        if (!second)
            return true;
        // The same test that conclude makes on the followed branches, here on the unbounded ends:
        // an open cell must have a candidate that neither end keeps.
        for (CellIndex cell = 0; cell < b_.cellCount(); ++cell)
            if (!b_.settled[cell]
                && (b_.candidates[cell] & ~first->candidates[cell] & ~second->candidates[cell]))
                return true;
        return false;
    }

private:
    const Board& b_;
    TrialMemory* memory_ = nullptr;
    std::optional<QuickPropagation> quick_;
};

std::string premise(const Board& b, const Branch& branch)
{
    return "if " + nameOf(b, branch.cell) + " is " + std::to_string(branch.value);
}

std::string consequence(const Board& b, const Branch& branch)
{
    std::string text = premise(b, branch);
    if (!branch.trace.empty())
        text += ", then " + traceText(b, branch.trace);
    if (branch.refuted)
        text += ": " + branch.why;
    return text;
}

// The step from two branches of which one holds: a refuted branch loses its premise, and
// what both take away goes.
std::optional<Step> conclude(const Board& b, const Branch& first, const Branch& second,
                             const std::string& form, const std::string& start)
{
    Step step;
    step.technique = Technique::Chain;
    step.form = form;
    step.causes = {first.cell};
    if (second.cell != first.cell)
        step.causes.push_back(second.cell);
    if (first.refuted || second.refuted) {
        // One broken branch is enough, and the first is taken when both break; the other plays no
        // part in the step.
        const Branch& wrong = first.refuted ? first : second;
        step.removals.push_back({wrong.cell, static_cast<NumberSet>(1u << wrong.value)});
        step.where = "follow " + start;
        step.sentence = consequence(b, wrong) + "; so " + nameOf(b, wrong.cell) + " loses "
                + std::to_string(wrong.value);
        return step;
    }
    for (CellIndex cell = 0; cell < b.cellCount(); ++cell) {
        if (b.settled[cell])
            continue;
        // If a cell has 1, 3 and 4, and one branch leaves 1 and 3 and the other only 3, it loses
        // 4: whichever branch is true, 4 is gone.
        const NumberSet lost =
                b.candidates[cell] & ~first.board.candidates[cell] & ~second.board.candidates[cell];
        if (lost)
            step.removals.push_back({cell, static_cast<NumberSet>(lost)});
    }
    if (step.removals.empty())
        return std::nullopt;
    step.where = "follow " + start;
    step.sentence = consequence(b, first) + "; " + consequence(b, second) + "; either way "
            + removalsText(b, step.removals);
    return step;
}

std::optional<Step> twoValuedCells(const Board& b, Screen& screen)
{
    for (CellIndex cell = 0; cell < b.cellCount(); ++cell) {
        const NumberSet c = b.candidates[cell];
        if (b.settled[cell] || bitCount(c) != 2)
            continue;
        // The two numbers are the lowest and the highest bit: for 2 and 5 the mask is 100100, with
        // two trailing zeros and a width of 6, so high is 5.
        const int low = std::countr_zero(c);
        const int high = std::bit_width(c) - 1;
        if (!screen.mayConclude(cell, low, cell, high))
            continue;
        if (auto step =
                    conclude(b, follow(b, cell, low), follow(b, cell, high),
                             "chain from a two-valued cell", "both numbers of " + nameOf(b, cell)))
            return step;
    }
    return std::nullopt;
}

std::optional<Step> twoPlaces(const Board& b, Screen& screen)
{
    for (int isRow = 1; isRow >= 0; --isRow)
        for (int index = 0; index < b.size; ++index) {
            const Line line {isRow == 1, index};
            for (int value = 1; value <= b.size; ++value) {
                std::vector<CellIndex> places;
                for (int i = 0; i < b.size; ++i) {
                    const CellIndex cell = lineCell(b, line, i);
                    if (!b.settled[cell] && (b.candidates[cell] & (1u << value)))
                        places.push_back(cell);
                }
                // With exactly two open places the number must stand in one of them. With three,
                // the two branches would not cover every case and conclude would remove too much.
                if (places.size() != 2 || !screen.mayConclude(places[0], value, places[1], value))
                    continue;
                if (auto step = conclude(b, follow(b, places[0], value),
                                         follow(b, places[1], value), "chain from two places",
                                         "both places of " + std::to_string(value) + " in "
                                                 + lineName(line)))
                    return step;
            }
        }
    return std::nullopt;
}

} // namespace

std::optional<Step> findChain(const Board& b)
{
    Screen screen(b);
    if (auto step = twoValuedCells(b, screen))
        return step;
    return twoPlaces(b, screen);
}
