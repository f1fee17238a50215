/*
 * Keeps the steps of undo and redo in one vector, split by done_: the steps before it can be
 * undone, those from it on redone. Recording cuts off the redoable part, appends and trims the
 * oldest steps; undo and redo only move the split and hand out the step, and the caller restores
 * the grid or game from it. The free functions decide whether two grids differ and put a change
 * into words for the message line.
 */
#include "model/undo_history.h"

#include "model/cell_name.h"
#include "model/numbers.h"

#include <algorithm>
#include <utility>

void UndoHistory::clear()
{
    steps_.clear();
    done_ = 0;
}

// Cutting the vector to done_ first drops the undone steps, since they no longer follow from the
// grid the new step leaves. With 5 steps of which 3 are done, the new one becomes the fourth and
// last.
void UndoHistory::push(UndoStep step)
{
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    if (steps_.size() > MaxSteps)
        steps_.erase(steps_.begin(), steps_.begin() + std::ptrdiff_t(steps_.size() - MaxSteps));
    done_ = steps_.size();
}

void UndoHistory::record(const Puzzle& before, const Puzzle& after, std::string what, GameMode mode)
{
    push({before, after, std::move(what), mode, nullptr, nullptr});
}

void UndoHistory::recordGame(std::shared_ptr<const Game> before, std::shared_ptr<const Game> after,
                             std::string what, GameMode mode)
{
    // The two grids stay default-made; a gameBefore that is not null is what makes replacedGame()
    // true, so `before` must not be null.
    push({{}, {}, std::move(what), mode, std::move(before), std::move(after)});
}

void UndoHistory::assign(std::vector<UndoStep> steps, std::size_t done)
{
    steps_ = std::move(steps);
    done_ = std::min(done, steps_.size());
    if (steps_.size() > MaxSteps) {
        const std::size_t dropped = steps_.size() - MaxSteps;
        steps_.erase(steps_.begin(), steps_.begin() + std::ptrdiff_t(dropped));
        // The split moves down with the steps dropped from the front: 1003 steps with 900 done
        // become 1000 with 897 done. The test keeps the unsigned subtraction from wrapping round.
        done_ = done_ > dropped ? done_ - dropped : 0;
    }
}

// Moves the split before reading, while redo reads before moving, so both give the same step: with
// 3 done, undo returns steps_[2] and leaves 2 done, and a redo then returns steps_[2] again. The
// reference holds only until the vector is next changed.
const UndoStep& UndoHistory::undo() { return steps_[--done_]; }

const UndoStep& UndoHistory::redo() { return steps_[done_++]; }

namespace {

bool sameCell(const Cell& a, const Cell& b)
{
    return a.number == b.number && a.origin == b.origin && a.options == b.options
            && a.rightSign == b.rightSign && a.belowSign == b.belowSign;
}

std::string signText(Sign sign)
{
    return sign == Sign::Less ? "<" : sign == Sign::Greater ? ">" : "none";
}

} // namespace

bool sameGrid(const Puzzle& a, const Puzzle& b)
{
    if (a.size != b.size || a.allNumbers != b.allNumbers)
        return false;
    // Cells and free sets are indexed from 1, and i serves as column and as row because the grid
    // is square. Entries beyond the size are not compared.
    for (int i = 1; i <= a.size; ++i) {
        if (a.colFree[i] != b.colFree[i] || a.rowFree[i] != b.rowFree[i])
            return false;
        for (int j = 1; j <= a.size; ++j)
            if (!sameCell(a.cells[i][j], b.cells[i][j]))
                return false;
    }
    return true;
}

// Counts the changed numbers, option sets and signs and keeps the text of the last one of each
// kind, which is the right text when that count is 1. A change of origin alone is not counted and
// ends in `otherwise`.
std::string describeChange(const Puzzle& before, const Puzzle& after, const std::string& otherwise)
{
    if (before.size != after.size)
        return otherwise;
    int numbers = 0;
    int optionCells = 0;
    int signs = 0;
    std::string number;
    std::string options;
    std::string sign;
    for (std::uint8_t r = 1; r <= after.size; ++r)
        for (std::uint8_t c = 1; c <= after.size; ++c) {
            const Cell& was = before.cells[c][r];
            const Cell& is = after.cells[c][r];
            const std::string name = cellName(c, r);
            if (was.number != is.number) {
                ++numbers;
                number = is.holdsNumber()
                        ? name + ": added nr." + std::to_string(highestNumber(is.number))
                        : name + ": removed nr." + std::to_string(highestNumber(was.number));
            } else if (was.options != is.options && is.isEmpty()) {
                ++optionCells;
                // The options lost: from {2, 5} to {2} this is {5}, giving "deleted option 5". If
                // two went, or one was added as well, the text is just "options".
                const NumberSet gone = static_cast<NumberSet>(was.options & ~is.options);
                options = name
                        + (countNumbers(after, gone) == 1 && (is.options & ~was.options) == 0
                                   ? ": deleted option " + std::to_string(highestNumber(gone))
                                   : ": options");
            }
            if (was.rightSign != is.rightSign) {
                ++signs;
                sign = "sign right of " + name + ": " + signText(is.rightSign);
            }
            if (was.belowSign != is.belowSign) {
                ++signs;
                sign = "sign below " + name + ": " + signText(is.belowSign);
            }
        }
    if (numbers == 1 && signs == 0)
        return number; // the options its row and column lose go with it
    if (numbers == 0 && signs == 0 && optionCells == 1)
        return options;
    if (numbers == 0 && optionCells == 0 && signs == 1)
        return sign;
    return otherwise;
}

void UndoHistory::keepGameLeft(std::shared_ptr<const Game> left, bool byUndo)
{
    // Must follow directly on the undo or redo, as it finds the step by the split that call moved.
    // After an undo the step lies at done_ and the game left is its later one; after a redo it
    // lies just before done_ and the game left is its earlier one.
    UndoStep& step = byUndo ? steps_[done_] : steps_[done_ - 1];
    (byUndo ? step.gameAfter : step.gameBefore) = std::move(left);
}
