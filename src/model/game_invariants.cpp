/*
 * Tests a game against the rules its data must keep and returns the first breach in words,
 * changing nothing. The checks run from the inside out: size, number set, cells, lines, and only
 * then the mode, the cursor, the backups and the rest. The order matters, since the size bounds
 * the later indexes and the number set is the mask that the cell and line checks compare with.
 */
#include "model/game_invariants.h"

#include "model/backup.h"
#include "model/cell_name.h"

#include <bit>

namespace {

// Bit n stands for number n and bit 0 stays clear: size 4 gives (1 << 5) - 2 = 30, which is bits 1
// to 4.
NumberSet numbersUpTo(int size) { return NumberSet((1u << (size + 1)) - 2); }

bool isNumberOf(NumberSet number, const Puzzle& p)
{
    // Exactly one bit, and within the size: an empty set fails, and so does a set of several
    // numbers.
    return std::has_single_bit(number) && (number & p.allNumbers) != 0;
}

std::string unsoundCell(const Puzzle& p, int col, int row)
{
    const Cell& cell = p.cells[col][row];
    const std::string at = " of " + cellName(col, row);
    if (!cell.isEmpty() && !isNumberOf(cell.number, p))
        return "the number " + std::to_string(cell.number) + at;
    if ((cell.options & ~p.allNumbers) != 0)
        return "options beyond the size" + at;
    if (cell.origin > Origin::Solver)
        return "the origin " + std::to_string(int(cell.origin)) + at;
    // The last column has no right neighbour, so even a well-formed sign fails there. The last row
    // is treated likewise below.
    if (cell.rightSign > Sign::Greater || (col == p.size && cell.rightSign != Sign::None))
        return "a sign to the right off the grid" + at;
    if (cell.belowSign > Sign::Greater || (row == p.size && cell.belowSign != Sign::None))
        return "a sign below off the grid" + at;
    return {};
}

// Gathers the line's placed numbers and holds the stored free set against them, in one direction
// only: it may still contain a placed number but must contain every unplaced one. In size 4 with 1
// and 3 placed, {2, 4} and {1, 2, 4} pass while {2} fails.
std::string unsoundLine(const Puzzle& p, bool isRow, int i)
{
    NumberSet placed = 0;
    for (int k = 1; k <= p.size; ++k) {
        const Cell& cell = isRow ? p.cells[k][i] : p.cells[i][k];
        // A number that stands twice in the line merges into one bit, so a duplicate is no fault
        // here.
        if (cell.holdsNumber())
            placed = NumberSet(placed | cell.number);
    }
    const NumberSet free = isRow ? p.rowFree[i] : p.colFree[i];
    const NumberSet unplaced = NumberSet(p.allNumbers & ~placed);
    const std::string line = isRow ? "row " + std::string(1, rowLetter(i))
                                   : "column " + std::to_string(i);
    if ((free & ~p.allNumbers) != 0)
        return "the free set of " + line + " beyond the size";
    if ((free & unplaced) != unplaced)
        return "the free set of " + line + " lacks a number the line does not hold";
    return {};
}

// A backup keeps, for each cell in reading order, what a reload gives back to it.
std::string unsoundBackup(const Puzzle& p, const BackupState& state, int level)
{
    const std::string at = " in backup " + std::to_string(level);
    const int cells = p.size * p.size;
    for (int i = 1; i <= cells; ++i) {
        // The upper four bits are the kind, the lower twelve the value. Kind 0 needs value 0, kind
        // 1 takes a set of options, which may be empty, and kind 2 takes a single number. In size
        // 4, 0x1006 passes as the options 1 and 2, while 0x2006 fails because 6 has two bits set.
        const std::uint16_t word = state.cells[i];
        const auto value = NumberSet(word & 0x0FFF);
        const bool sound = (word >> 12 == 0 && value == 0)
                || (word >> 12 == 1 && (value & ~p.allNumbers) == 0)
                || (word >> 12 == 2 && isNumberOf(value, p));
        if (!sound)
            return "cell " + std::to_string(i) + at;
    }
    // Zero stands for no move since the backup was made, so there is nothing to unpack.
    if (state.firstMove != 0) {
        const Move move = unpackMove(state.firstMove);
        if (move.col < 1 || move.col > p.size || move.row < 1 || move.row > p.size
            || move.number < 1 || move.number > p.size)
            return "the first move" + at;
    }
    return {};
}

} // namespace

std::string unsoundPuzzle(const Puzzle& p)
{
    if (p.size < MinGameSize || p.size > MaxGameSize)
        return "the size " + std::to_string(p.size);
    if (p.allNumbers != numbersUpTo(p.size))
        return "the numbers of the size";
    for (int row = 1; row <= p.size; ++row)
        for (int col = 1; col <= p.size; ++col)
            if (std::string fault = unsoundCell(p, col, row); !fault.empty())
                return fault;
    for (int i = 1; i <= p.size; ++i)
        for (const bool isRow : {true, false})
            if (std::string fault = unsoundLine(p, isRow, i); !fault.empty())
                return fault;
    return {};
}

std::string unsoundGame(const Game& g)
{
    if (std::string fault = unsoundPuzzle(g.puzzle); !fault.empty())
        return fault;
    // The saved grid is checked by its own size, which need not be that of the puzzle in play.
    if (g.source.asSaved) {
        if (std::string fault = unsoundPuzzle(*g.source.asSaved); !fault.empty())
            return fault + " as saved";
    }
    const int size = g.puzzle.size;
    if (g.play.mode > GameMode::Comp)
        return "the mode " + std::to_string(int(g.play.mode));
    // No cursor means both bytes are zero. Column 3 with row 0 is neither a cursor nor its
    // absence, and fails.
    const bool noCursor = g.play.cursorCol == 0 && g.play.cursorRow == 0;
    if (!noCursor
        && (g.play.cursorCol < 1 || g.play.cursorCol > size || g.play.cursorRow < 1
            || g.play.cursorRow > size))
        return "the cursor off the grid";
    // Has to come before the loop, which uses the level as its last index into `states`.
    if (g.backups.level > MaxBackups)
        return "the backup level " + std::to_string(g.backups.level);
    // Backups are reloaded in mode play alone, and entering it empties them: in the other modes
    // they may still be those of a grid of another size.
    for (int level = 1; g.play.mode == GameMode::Play && level <= g.backups.level; ++level)
        if (std::string fault = unsoundBackup(g.puzzle, g.backups.states[level], level);
            !fault.empty())
            return fault;
    const PuzzleSource& source = g.source;
    // Either a place within the collection together with a file name, or both numbers zero. Index
    // 3 of 5 without a file fails, and so does index 0 of 5.
    const bool inCollection = source.collectionIndex >= 1
            && source.collectionIndex <= source.collectionSize && !source.file.empty();
    if (!inCollection && (source.collectionIndex != 0 || source.collectionSize != 0))
        return "a place outside the collection";
    if (g.clock.playedMs < 0 || g.clock.playedMs > MaxPlayedMs)
        return "a time played of " + std::to_string(g.clock.playedMs) + " ms";
    if ((g.name && g.name->size() > MaxNameBytes) || source.file.size() > MaxPathBytes
        || source.savePath.size() > MaxPathBytes)
        return "a name longer than any file's";
    return {};
}
