#include "model/backup.h"

#include "model/checks.h"
#include "model/cursor.h"
#include "model/game_view.h"
#include "model/grid.h"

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
bool FindStateToRestore(TGame& g)
{
    for (; g.backuplevel > 0; --g.backuplevel) {
        const std::uint16_t w = g.backups[g.backuplevel].firstmove;
        g.backups[g.backuplevel].firstmove = 0;
        if (w == 0)
            continue;
        const int col = w >> 12;
        const int row = (w >> 8) & 15;
        MoveCursor(g, col, row);
        g.View().ShowMessage("last action: col=" + std::to_string(col)
                             + " row=" + std::to_string(row) + " number=" + std::to_string(w & 15));
        return true;
    }
    g.View().ShowMessage("out of backups");
    return false;
}

} // namespace

void SaveBackup(TGame& g)
{
    if (g.backuplevel >= MaxBackups) {
        g.View().ShowMessage("backup stack is full");
        return;
    }
    TBackup& backup = g.backups[++g.backuplevel];
    backup.firstmove = 0;
    int i = 0;
    for (int r = 1; r <= g.gamesize; ++r)
        for (int c = 1; c <= g.gamesize; ++c)
            backup.cells[++i] = SavedWord(g.game[c][r]);
    g.View().ShowMessage("backup level = " + std::to_string(g.backuplevel));
}

void RestoreBackup(TGame& g)
{
    if (!FindStateToRestore(g))
        return;
    const TBackup& backup = g.backups[g.backuplevel];
    int i = 0;
    for (int r = 1; r <= g.gamesize; ++r)
        for (int c = 1; c <= g.gamesize; ++c)
            RestoreCell(g.game[c][r], backup.cells[++i]);
    g.View().PaintCells();
    ResetColRowOptions(g);
    CheckOptions(g);
}
