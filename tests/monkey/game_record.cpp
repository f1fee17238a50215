/*
 * Keeps copies of the game around each step and puts into words where two games differ. seen()
 * makes the copies and GameRecord::made() files them in pairs, cutting and capping its list so
 * that an index means the same step as in the program's history. The comparisons are layered: the
 * grid first, then the rest of the game, then the cursor and the undo steps. Each layer returns
 * the first difference it finds, and an empty string means that there is none.
 */
#include "game_record.h"

#include "puzzle_compare.h"

#include "model/cell_name.h"
#include "model/undo_history.h"

#include <algorithm>
#include <iterator>

namespace {

// samePuzzle decides whether the grids differ, and the rest only finds the place. Numbers and
// options are printed as the sets they are stored in, so a cell with a 4 placed reads as number
// 16.
std::string gridDifference(const Puzzle& was, const Puzzle& is)
{
    if (samePuzzle(was, is))
        return {};
    // The sizes have to agree before the cells are walked, since the loops run to the size of the
    // first grid alone.
    if (was.size != is.size)
        return "the size " + std::to_string(is.size) + ", not " + std::to_string(was.size);
    for (int row = 1; row <= was.size; ++row)
        for (int col = 1; col <= was.size; ++col) {
            const Cell& a = was.cells[col][row];
            const Cell& b = is.cells[col][row];
            if (a.number != b.number || a.origin != b.origin || a.options != b.options
                || a.rightSign != b.rightSign || a.belowSign != b.belowSign)
                return cellName(col, row) + " holds number " + std::to_string(b.number)
                        + " options " + std::to_string(b.options) + ", not "
                        + std::to_string(a.number) + " " + std::to_string(a.options);
        }
    // No cell showed the difference that samePuzzle saw, so it is put down to the free sets.
    return "the free sets";
}

bool sameBackups(const BackupStack& a, const BackupStack& b)
{
    if (a.level != b.level)
        return false;
    // Levels above the current one are not compared, so whatever they still hold makes no
    // difference.
    for (int level = 1; level <= a.level; ++level)
        if (a.states[level].firstMove != b.states[level].firstMove
            || !std::equal(std::begin(a.states[level].cells), std::end(a.states[level].cells),
                           std::begin(b.states[level].cells)))
            return false;
    return true;
}

} // namespace

SeenGame seen(const Game& g, bool kept, const std::vector<Puzzle>& saved)
{
    SeenGame s {g, kept, saved};
    // Only the copy is stripped. With the history left in, each recorded game would carry all the
    // steps before it along.
    s.game.history.clear();
    s.game.changes = {};
    s.game.solver.search.reset();
    return s;
}

void GameRecord::made(SeenGame before, SeenGame after, bool replacedGame, std::size_t done)
{
    // Steps that were undone go first: with five recorded and two done, two stay and the new one
    // becomes the third. The min keeps resize from filling up with empty steps.
    steps_.resize(std::min(done, steps_.size()));
    // Looked at only after the cut, because dropping undone steps may already have made room for
    // the new one.
    if (steps_.size() == UndoHistory::MaxSteps)
        steps_.erase(steps_.begin());
    steps_.push_back({std::move(before), std::move(after), replacedGame});
}

std::string differenceOf(const Game& was, const Game& is, bool wholeGame)
{
    if (std::string grid = gridDifference(was.puzzle, is.puzzle); !grid.empty())
        return "the grid: " + grid;
    // After a step of the grid, the clock, the backups and the rest may rightly have moved on.
    if (!wholeGame)
        return {};
    // All the comparisons run while the table is built, before any result is looked at. The one
    // for the grid as saved must therefore check by itself that both games have such a grid before
    // it compares them.
    const struct
    {
        const char* part;
        bool same;
    } parts[] = {
            {"the mode", was.play.mode == is.play.mode},
            {"the name", was.name == is.name},
            {"the file", was.source.file == is.source.file
                                 && was.source.savePath == is.source.savePath},
            {"the place in the collection",
             was.source.collectionIndex == is.source.collectionIndex
                     && was.source.collectionSize == is.source.collectionSize},
            {"the grid as saved",
             was.source.asSaved.has_value() == is.source.asSaved.has_value()
                     && (!was.source.asSaved || samePuzzle(*was.source.asSaved, *is.source.asSaved))},
            {"the backups", sameBackups(was.backups, is.backups)},
            {"the hint count", was.hints.count == is.hints.count},
            {"the time played", was.clock.playedMs == is.clock.playedMs
                                        && was.clock.stopped == is.clock.stopped},
            {"the options shown", was.play.showOptions == is.play.showOptions},
    };
    for (const auto& part : parts)
        if (!part.same)
            return part.part;
    return {};
}

std::string keptDifference(const Game& was, const Game& is)
{
    if (std::string whole = differenceOf(was, is, true); !whole.empty())
        return whole;
    if (was.play.cursorCol != is.play.cursorCol || was.play.cursorRow != is.play.cursorRow)
        return "the cursor";
    const std::vector<UndoStep>& a = was.history.steps();
    const std::vector<UndoStep>& b = is.history.steps();
    // Equal lengths let the loop below use one index for both lists. The done count matters too,
    // as the same steps may stand at another point between undo and redo.
    if (a.size() != b.size() || was.history.doneCount() != is.history.doneCount())
        return "the length of the undo history";
    for (std::size_t k = 0; k < a.size(); ++k) {
        const std::string at = " of undo step " + std::to_string(k + 1);
        if (a[k].what != b[k].what || a[k].mode != b[k].mode
            || a[k].replacedGame() != b[k].replacedGame())
            return "the kind" + at;
        // Both steps are known to be of the same kind by now, so asking one is enough. A size
        // changed from 4 to 5 would read "the grid: the size 5, not 4 of undo step 2".
        if (a[k].replacedGame()) {
            for (const auto& [x, y] : {std::pair(a[k].gameBefore, b[k].gameBefore),
                                       std::pair(a[k].gameAfter, b[k].gameAfter)})
                if (std::string whole = differenceOf(*x, *y, true); !whole.empty())
                    return whole + at;
        } else if (!samePuzzle(a[k].before, b[k].before) || !samePuzzle(a[k].after, b[k].after)) {
            return "the grids" + at;
        }
    }
    return {};
}
