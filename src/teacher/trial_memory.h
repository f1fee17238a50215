#pragma once
// What trials on this thread found last: for each cell and number, where singles and signs end
// after settling it (QuickPropagation), or that they end in a contradiction. A board narrower
// than the last one, with the same signs, goes on from there: narrowing never takes a
// contradiction away, and the end below a narrower board lies below the end remembered. Only
// time depends on it, never what a technique finds.

#include "teacher/quick_propagation.h"

#include <cstdint>
#include <vector>

class TrialMemory
{
public:
    enum Known : std::uint8_t { Nothing, Open, Refuted };

    static TrialMemory& ofThisThread();

    // Makes `b`, a board where singles and signs rest, the board of what follows; what was
    // found on a wider board of the same signs stays, the rest is forgotten.
    void rebase(const Board& b);

    static std::size_t slot(CellIndex cell, int value)
    {
        return std::size_t {cell} * (MaxGameSize + 1) + static_cast<std::size_t>(value);
    }
    Known& known(std::size_t slot) { return known_[slot]; }
    TrialState& end(std::size_t slot) { return ends_[slot]; }
    // Marks an end just followed from the board.
    void followedNow(std::size_t slot) { boardOf_[slot] = board_; }

    // Whether an open end, brought to the board, shows a contradiction now.
    bool refutedNow(const QuickPropagation& quick, std::size_t slot);

    // Where settling `cell` to `value` on the board ends, or nothing when it ends in a
    // contradiction.
    const TrialState* endOf(const QuickPropagation& quick, CellIndex cell, int value);

private:
    static constexpr std::size_t Slots = MaxGameSize * MaxGameSize * (MaxGameSize + 1);
    Board last_;
    std::vector<TrialState> ends_ = std::vector<TrialState>(Slots);
    std::vector<Known> known_ = std::vector<Known>(Slots, Nothing);
    // Which board each end was last brought to, and the cells the last board narrowed.
    std::vector<std::uint32_t> boardOf_ = std::vector<std::uint32_t>(Slots);
    std::uint32_t board_ = 1;
    std::vector<CellIndex> narrowed_;
    std::vector<CellIndex> every_;
    Refutation scratch_; // the words of a contradiction that endOf does not want
};
