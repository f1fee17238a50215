/*
 * Remembers where trials ended, so that while boards only narrow a trial is followed in full once
 * and afterwards just checked. rebase stores the board and gives it a new number; endOf then
 * answers for one cell and value, bringing an open end up to date through refutedNow. rebase has
 * to come first, since endOf takes the cell count from the stored board.
 */
#include "teacher/trial_memory.h"

#include <algorithm>

TrialMemory& TrialMemory::ofThisThread()
{
    thread_local TrialMemory memory;
    return memory;
}

void TrialMemory::rebase(const Board& b)
{
    bool narrower = last_.size == b.size && last_.signCount == b.signCount;
    for (int i = 0; narrower && i < b.signCount; ++i)
        narrower = last_.signList[static_cast<std::size_t>(i)].smaller
                        == b.signList[static_cast<std::size_t>(i)].smaller
                && last_.signList[static_cast<std::size_t>(i)].larger
                        == b.signList[static_cast<std::size_t>(i)].larger;
    std::vector<CellIndex> narrowed;
    for (CellIndex cell = 0; narrower && cell < b.cellCount(); ++cell) {
        // Zero means no candidate came back: 0b1110 before and 0b0110 now leaves nothing, while
        // 0b10110 now leaves a bit and the memory is dropped.
        narrower = (b.candidates[cell] & ~last_.candidates[cell]) == 0;
        if (b.candidates[cell] != last_.candidates[cell])
            narrowed.push_back(cell);
    }
    if (narrower && narrowed.empty())
        return;
    if (!narrower)
        std::fill(known_.begin(), known_.end(), Nothing);
    last_ = b;
    narrowed_ = std::move(narrowed);
    ++board_;
    every_.clear();
    for (int cell = 0; cell < b.cellCount(); ++cell)
        every_.push_back(static_cast<CellIndex>(cell));
}

bool TrialMemory::refutedNow(const QuickPropagation& quick, std::size_t slot)
{
    const std::uint32_t broughtTo = boardOf_[slot];
    boardOf_[slot] = board_;
    if (broughtTo == board_)
        return false;
    // An end one board behind needs only the cells narrowed last; further behind, the narrowings
    // in between are no longer listed, so it goes through every cell.
    return quick.refutesFrom(ends_[slot], broughtTo + 1 == board_ ? narrowed_ : every_);
}

const TrialState* TrialMemory::endOf(const QuickPropagation& quick, CellIndex cell, int value)
{
    const std::size_t at = slot(cell, value);
    if (known_[at] == Open && refutedNow(quick, at))
        known_[at] = Refuted;
    if (known_[at] == Nothing) {
        followedNow(at);
        known_[at] = quick.refutes(cell, value, last_.cellCount(), scratch_, &ends_[at]) ? Refuted
                                                                                         : Open;
    }
    return known_[at] == Open ? &ends_[at] : nullptr;
}
