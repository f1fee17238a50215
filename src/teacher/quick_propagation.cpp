/*
 * Tries a number in a cell and follows singles and signs to see whether a contradiction comes out,
 * without scanning the whole board again. The constructor counts how many cells of each line can
 * take each number; a trial copies the board and these counts, and Run updates them as candidates
 * go. Run queues just the cells and numbers that a change touched, so the base board must have
 * nothing left to draw, which atRest tests. A contradiction is kept in a Refutation, which can put
 * it into words.
 */
#include "teacher/quick_propagation.h"

#include "teacher/propagation.h"
#include "teacher/step.h"

#include <algorithm>
#include <bit>

namespace {

bool oneBit(NumberSet set) { return set && !(set & (set - 1)); }

// The other cells of each cell's row and column, for every size: made once.
const QuickPropagation::Peers& peersOfSize(int size)
{
    // Built at the first call and indexed by size, with 2 * (n - 1) peers for each cell. At size
    // 4, cell 6 is in row 1 and column 2, so its peers are 4, 5 and 7 in the row and 2, 10 and 14
    // in the column.
    static const auto tables = [] {
        std::array<QuickPropagation::Peers, MaxGameSize + 1> all {};
        for (std::size_t n = 1; n <= MaxGameSize; ++n)
            for (std::size_t cell = 0; cell < n * n; ++cell) {
                std::size_t k = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    if (i != cell % n)
                        all[n][cell][k++] = static_cast<CellIndex>(cell / n * n + i);
                    if (i != cell / n)
                        all[n][cell][k++] = static_cast<CellIndex>(i * n + cell % n);
                }
            }
        return all;
    }();
    return tables[static_cast<std::size_t>(size)];
}

} // namespace

QuickPropagation::QuickPropagation(const Board& base) : base_(base), peers_(peersOfSize(base.size))
{
    for (CellIndex cell = 0; cell < base.cellCount(); ++cell) {
        for (NumberSet c = base.candidates[cell]; c; c &= static_cast<NumberSet>(c - 1)) {
            const auto value = static_cast<std::size_t>(std::countr_zero(c));
            ++places_[static_cast<std::size_t>(base.rowOf(cell))][value];
            ++places_[static_cast<std::size_t>(base.size + base.colOf(cell))][value];
        }
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(base.signCount); ++i)
        for (CellIndex cell : {base.signList[i].smaller, base.signList[i].larger})
            signsOf_[cell][signCountOf_[cell]++] = static_cast<std::uint8_t>(i);
}

std::vector<Placement> Refutation::placements() const
{
    // Entries past length may be left over from an earlier trial.
    return {trace.begin(), trace.begin() + length};
}

std::string Refutation::why(const Board& b) const
{
    // Numbers start at 1, so 0 means that a cell ran empty rather than that a number lost its last
    // place.
    if (number == 0)
        return nameOf(b, emptyCell) + " has no number left";
    const Line where {line < b.size, line < b.size ? line : line - b.size};
    return std::to_string(number) + " has no place in " + lineName(where);
}

// One run of the rules on a trial's state: the cells whose candidates changed, and the numbers
// left with one place in a line, still to be looked at.
struct QuickPropagation::Run
{
    Run(const QuickPropagation& by, TrialState& on, Refutation& how, CellIndex first)
        : rules(by), state(on), refutation(how), firstCell(first)
    { }

    const QuickPropagation& rules;
    TrialState& state;
    Refutation& refutation;
    // Left out of the trace, as it is the trial's assumption and not a consequence.
    CellIndex firstCell;
    // Used as a ring: head and tail keep growing and are taken modulo MaxCells. The queued flags
    // let each cell wait only once, so it cannot overflow.
    CellIndex cellQueue[MaxCells]; // filled before it is read
    bool queued[MaxCells] = {};
    int cellHead = 0;
    int cellTail = 0;
    struct LineNumber
    {
        std::uint8_t line;
        std::uint8_t number;
    };
    // Needs no ring: counts only fall, so each number drops to one place in a line at most once in
    // a run.
    LineNumber lastPlaces[MaxLines * (MaxGameSize + 1)]; // filled before it is read
    int lastHead = 0;
    int lastTail = 0;

    // Takes the lost numbers off the line's counts. It stops at the first count to reach 0, with
    // the others not yet taken off, so the state is of no further use after a refutation.
    bool lose(int line, NumberSet lost)
    {
        for (; lost; lost &= static_cast<NumberSet>(lost - 1)) {
            const int number = std::countr_zero(lost);
            const int left = --state.places[static_cast<std::size_t>(line)]
                                           [static_cast<std::size_t>(number)];
            if (left == 0) {
                refutation.line = line;
                refutation.number = number;
                return false;
            }
            if (left == 1)
                lastPlaces[lastTail++] = {static_cast<std::uint8_t>(line),
                                          static_cast<std::uint8_t>(number)};
        }
        return true;
    }

    // False when the cell or a number of its lines is left without a place. The cell is looked
    // at again when it is down to one number or, beside a sign, its smallest or largest went.
    bool narrow(CellIndex at, NumberSet kept)
    {
        const Board& b = rules.base_;
        // The old set is needed below to tell whether its smallest or largest number went.
        const NumberSet before = state.candidates[at];
        const NumberSet lost = before & static_cast<NumberSet>(~kept);
        if (!lost)
            return true;
        state.candidates[at] &= kept;
        if (state.candidates[at] == 0) {
            refutation.emptyCell = at;
            return false;
        }
        if (!lose(b.rowOf(at), lost) || !lose(b.size + b.colOf(at), lost))
            return false;
        // Signs work with the smallest and largest number only. From {2,4,5}, losing 4 changes
        // nothing for them, while losing 2 or 5 does.
        const bool boundLost =
                (lost & (before & -before)) || (lost >> (std::bit_width(before) - 1));
        if (!queued[at]
            && (oneBit(state.candidates[at]) || (rules.signCountOf_[at] && boundLost))) {
            queued[at] = true;
            cellQueue[cellTail++ % MaxCells] = at;
        }
        return true;
    }

    bool place(CellIndex at, int number)
    {
        const NumberSet bit = static_cast<NumberSet>(1u << number);
        // Marked before narrowing, which may queue this cell: follow then applies its signs but
        // does not place it a second time.
        state.settled[at] = true;
        if (at != firstCell)
            refutation.trace[static_cast<std::size_t>(refutation.length++)] = {at, number};
        if (!narrow(at, bit))
            return false;
        const int peerCount = 2 * (rules.base_.size - 1);
        for (int i = 0; i < peerCount; ++i) {
            const CellIndex peer = rules.peers_[at][static_cast<std::size_t>(i)];
            if ((state.candidates[peer] & bit)
                && !narrow(peer, static_cast<NumberSet>(state.candidates[peer] & ~bit)))
                return false;
        }
        return true;
    }

    // True on a contradiction before `reach` cells were settled.
    bool follow(int reach)
    {
        const Board& b = rules.base_;
        // Waiting cells are emptied out before each single last place is taken, so that place is
        // looked up in an up-to-date state.
        while (cellHead != cellTail || lastHead != lastTail) {
            while (cellHead != cellTail) {
                const CellIndex at = cellQueue[cellHead++ % MaxCells];
                queued[at] = false;
                if (!state.settled[at] && oneBit(state.candidates[at])) {
                    // The 1 stands for the trial's own cell: with a reach of 5, four more cells
                    // are settled and the next one ends the run without a refutation.
                    if (refutation.length + 1 >= reach)
                        return false;
                    if (!place(at, std::countr_zero(state.candidates[at])))
                        return true;
                }
                for (int s = 0; s < rules.signCountOf_[at]; ++s) {
                    const SignPair& sign =
                            b.signList[rules.signsOf_[at][static_cast<std::size_t>(s)]];
                    // Neither set can be empty here, since narrow ends the run as soon as a cell
                    // loses its last candidate.
                    const NumberSet small = state.candidates[sign.smaller];
                    const NumberSet large = state.candidates[sign.larger];
                    const unsigned belowLargest = (1u << (std::bit_width(large) - 1)) - 1;
                    const unsigned aboveSmallest = ~((2u << std::countr_zero(small)) - 1);
                    if (!narrow(sign.smaller, static_cast<NumberSet>(small & belowLargest))
                        || !narrow(sign.larger, static_cast<NumberSet>(large & aboveSmallest)))
                        return true;
                }
            }
            if (lastHead != lastTail) {
                const auto [line, number] = lastPlaces[lastHead++];
                const NumberSet bit = static_cast<NumberSet>(1u << number);
                const bool isRow = line < b.size;
                const int index = isRow ? line : line - b.size;
                for (int i = 0; i < b.size; ++i) {
                    const CellIndex at = isRow ? b.at(i, index) : b.at(index, i);
                    if (state.candidates[at] & bit) {
                        // The number was already settled here, so this last place has nothing more
                        // to tell.
                        if (state.settled[at])
                            break;
                        if (refutation.length + 1 >= reach)
                            return false;
                        if (!place(at, number))
                            return true;
                        break;
                    }
                }
            }
        }
        return false;
    }
};

bool QuickPropagation::refutes(CellIndex cell, int value, int reach, Refutation& refutation,
                               TrialState* end) const
{
    // False means only that no contradiction came up within the reach, not that the value is
    // right. If `end` is given, the trial's state is left there, for instance to go on with in
    // refutesFrom.
    refutation.length = 0;
    refutation.number = 0;
    TrialState local;
    TrialState& state = end ? *end : local;
    std::copy_n(base_.candidates, base_.cellCount(), state.candidates);
    std::copy_n(base_.settled, base_.cellCount(), state.settled);
    state.places = places_;
    Run run(*this, state, refutation, cell);
    // The first placement can fail by itself, and then there is nothing to follow.
    return !run.place(cell, value) || run.follow(reach);
}

bool QuickPropagation::refutesFrom(TrialState& state, std::span<const CellIndex> narrowed) const
{
    // Its words are never wanted: one for the thread spares clearing a trace at every call.
    thread_local Refutation refutation;
    refutation.length = 0;
    Run run(*this, state, refutation, NoCell);
    // Cuts a kept state down to what the base now allows. Cells not listed are not compared, so
    // the caller must name each one whose candidates in the base have shrunk since.
    for (const CellIndex cell : narrowed)
        if (!run.narrow(cell, base_.candidates[cell]))
            return true;
    return run.follow(base_.cellCount());
}

// Runs the full rules on a copy. An empty trace is not enough, because signs can take candidates
// without settling a cell, so the candidates are compared as well. A contradiction also counts as
// not at rest.
bool QuickPropagation::atRest(const Board& b)
{
    Board copy = b;
    std::vector<Placement> trace;
    std::string why;
    if (!propagateSimple(copy, b.cellCount(), trace, why) || !trace.empty())
        return false;
    for (CellIndex cell = 0; cell < b.cellCount(); ++cell)
        if (copy.candidates[cell] != b.candidates[cell])
            return false;
    return true;
}
