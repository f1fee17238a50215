#include "model/undo_history.h"

#include "model/moves.h"
#include "model/numbers.h"

#include <utility>

void TUndoHistory::Clear()
{
    steps_.clear();
    done_ = 0;
}

void TUndoHistory::Record(const TPuzzle& before, const TPuzzle& after, std::string what)
{
    steps_.resize(done_);
    steps_.push_back({before, after, std::move(what)});
    done_ = steps_.size();
}

const TUndoStep& TUndoHistory::Undo() { return steps_[--done_]; }

const TUndoStep& TUndoHistory::Redo() { return steps_[done_++]; }

namespace {

bool SameCell(const TCell& a, const TCell& b)
{
    return a.nr == b.nr && a.origin == b.origin && a.options == b.options && a.hsign == b.hsign
            && a.vsign == b.vsign;
}

std::string SignText(std::uint8_t sign)
{
    return sign == sgLess ? "<" : sign == sgGreater ? ">" : "none";
}

} // namespace

bool SameGrid(const TPuzzle& a, const TPuzzle& b)
{
    if (a.gamesize != b.gamesize || a.fullmask != b.fullmask)
        return false;
    for (int i = 1; i <= a.gamesize; ++i) {
        if (a.colfree[i] != b.colfree[i] || a.rowfree[i] != b.rowfree[i])
            return false;
        for (int j = 1; j <= a.gamesize; ++j)
            if (!SameCell(a.game[i][j], b.game[i][j]))
                return false;
    }
    return true;
}

std::string DescribeChange(const TPuzzle& before, const TPuzzle& after,
                           const std::string& otherwise)
{
    if (before.gamesize != after.gamesize)
        return otherwise;
    int numbers = 0;
    int optionCells = 0;
    int signs = 0;
    std::string number;
    std::string options;
    std::string sign;
    for (std::uint8_t r = 1; r <= after.gamesize; ++r)
        for (std::uint8_t c = 1; c <= after.gamesize; ++c) {
            const TCell& was = before.game[c][r];
            const TCell& is = after.game[c][r];
            const std::string name = CellName(c, r);
            if (was.nr != is.nr) {
                ++numbers;
                number = is.nr > 1 ? name + ": added nr." + std::to_string(MaskNumber(is.nr))
                                   : name + ": removed nr." + std::to_string(MaskNumber(was.nr));
            } else if (was.options != is.options && is.nr == 1) {
                ++optionCells;
                const TMask gone = static_cast<TMask>(was.options & ~is.options);
                options = name
                        + (CountBits(after, gone) == 1 && (is.options & ~was.options) == 0
                                   ? ": deleted option " + std::to_string(MaskNumber(gone))
                                   : ": options");
            }
            if (was.hsign != is.hsign) {
                ++signs;
                sign = "sign right of " + name + ": " + SignText(is.hsign);
            }
            if (was.vsign != is.vsign) {
                ++signs;
                sign = "sign below " + name + ": " + SignText(is.vsign);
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
