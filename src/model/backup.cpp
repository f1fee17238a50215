#include "model/backup.h"

#include "model/checks.h"
#include "model/cursor.h"
#include "model/grid.h"

#include <string>

namespace {

// A saved cell word: kind in bits 12..15, value in bits 0..11.
constexpr std::uint16_t KindKept = 0;    // not the player's: left alone on reload
constexpr std::uint16_t KindOptions = 1; // empty: its options
constexpr std::uint16_t KindNumber = 2;  // the player's number: its nr
constexpr std::uint16_t ValueBits = 0x0FFF;

std::uint16_t word(std::uint16_t kind, NumberSet value)
{
    return static_cast<std::uint16_t>(kind << 12 | (value & ValueBits));
}

// An empty cell is saved whatever its origin: a given removed while entering the puzzle
// leaves an empty cell that is not the player's, and the player may fill it after saving.
std::uint16_t savedWord(const Cell& cell)
{
    if (cell.isEmpty())
        return word(KindOptions, cell.options);
    if (cell.origin == Origin::Player)
        return word(KindNumber, cell.number);
    return word(KindKept, 0);
}

void restoreCell(Cell& cell, std::uint16_t word)
{
    switch (word >> 12) {
    case KindOptions:
        cell.number = NoNumber;
        cell.options = word & ValueBits;
        break;
    case KindNumber:
        cell.number = word & ValueBits;
        cell.options = 0;
        break;
    default:
        break;
    }
}

// Finds the top state that a number was placed after, dropping those after which none was,
// and names that move. False when no such state is left.
bool findStateToRestore(Game& g)
{
    for (; g.backups.level > 0; --g.backups.level) {
        const std::uint16_t packed = g.backups.states[g.backups.level].firstMove;
        g.backups.states[g.backups.level].firstMove = 0;
        if (packed == 0)
            continue;
        const Move move = unpackMove(packed);
        moveCursor(g, move.col, move.row);
        g.changes.say("last action: col=" + std::to_string(move.col) + " row="
                      + std::to_string(move.row) + " number=" + std::to_string(move.number));
        return true;
    }
    g.changes.say("out of backups");
    return false;
}

} // namespace

std::uint16_t packMove(const Move& move)
{
    return static_cast<std::uint16_t>(move.col << 12 | move.row << 8 | move.number);
}

Move unpackMove(std::uint16_t packed) { return {packed >> 12, (packed >> 8) & 15, packed & 0xFF}; }

void saveBackup(Game& g)
{
    if (g.backups.level >= MaxBackups) {
        g.changes.say("backup stack is full");
        return;
    }
    BackupState& backup = g.backups.states[++g.backups.level];
    backup.firstMove = 0;
    int i = 0;
    for (int r = 1; r <= g.puzzle.size; ++r)
        for (int c = 1; c <= g.puzzle.size; ++c)
            backup.cells[++i] = savedWord(g.puzzle.cells[c][r]);
    g.changes.say("backup level = " + std::to_string(g.backups.level));
}

void restoreBackup(Game& g)
{
    if (!findStateToRestore(g))
        return;
    const BackupState& backup = g.backups.states[g.backups.level];
    int i = 0;
    for (int r = 1; r <= g.puzzle.size; ++r)
        for (int c = 1; c <= g.puzzle.size; ++c)
            restoreCell(g.puzzle.cells[c][r], backup.cells[++i]);
    resetFreeSets(g);
    checkOptions(g);
}
