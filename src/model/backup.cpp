#include "model/backup.h"

#include "model/checks.h"
#include "model/cursor.h"
#include "model/game_view.h"
#include "model/grid.h"
#include "model/state.h"

#include <string>

namespace {

// A saved cell word: kind in bits 12..15, value in bits 0..11.
constexpr std::uint16_t KindKept = 0;    // not the player's: left alone on reload
constexpr std::uint16_t KindOptions = 1; // empty: its options
constexpr std::uint16_t KindNumber = 2;  // the player's number: its nr
constexpr std::uint16_t ValueBits = 0x0FFF;

std::uint16_t Word(std::uint16_t kind, TMask value)
{
    return static_cast<std::uint16_t>(kind << 12 | (value & ValueBits));
}

// An empty cell is saved whatever its origin: a given removed while entering the puzzle
// leaves an empty cell that is not the player's, and the player may fill it after saving.
std::uint16_t SavedWord(const TCell& cell)
{
    if (cell.nr == 1)
        return Word(KindOptions, cell.options);
    if (cell.origin == ogPlayer)
        return Word(KindNumber, cell.nr);
    return Word(KindKept, 0);
}

void RestoreCell(TCell& cell, std::uint16_t word)
{
    switch (word >> 12) {
    case KindOptions:
        cell.nr = 1;
        cell.options = word & ValueBits;
        break;
    case KindNumber:
        cell.nr = word & ValueBits;
        cell.options = 0;
        break;
    default:
        break;
    }
}

// Finds the top state that a number was placed after, dropping those after which none was,
// and names that move. False when no such state is left.
bool FindStateToRestore()
{
    for (; backuplevel > 0; --backuplevel) {
        const std::uint16_t w = backups[backuplevel].firstmove;
        backups[backuplevel].firstmove = 0;
        if (w == 0)
            continue;
        const int col = w >> 12;
        const int row = (w >> 8) & 15;
        MoveCursor(col, row);
        View().ShowMessage("last action: col=" + std::to_string(col) + " row=" + std::to_string(row)
                           + " number=" + std::to_string(w & 15));
        return true;
    }
    View().ShowMessage("out of backups");
    return false;
}

} // namespace

void SaveBackup()
{
    if (backuplevel >= MaxBackups) {
        View().ShowMessage("backup stack is full");
        return;
    }
    TBackup& backup = backups[++backuplevel];
    backup.firstmove = 0;
    int i = 0;
    for (int r = 1; r <= gamesize; ++r)
        for (int c = 1; c <= gamesize; ++c)
            backup.cells[++i] = SavedWord(game[c][r]);
    View().ShowMessage("backup level = " + std::to_string(backuplevel));
}

void RestoreBackup()
{
    if (!FindStateToRestore())
        return;
    const TBackup& backup = backups[backuplevel];
    int i = 0;
    for (int r = 1; r <= gamesize; ++r)
        for (int c = 1; c <= gamesize; ++c)
            RestoreCell(game[c][r], backup.cells[++i]);
    View().PaintCells();
    ResetColRowOptions();
    CheckOptions();
}
