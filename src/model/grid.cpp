#include "model/grid.h"

#include "model/board_geometry.h"
#include "model/game_view.h"
#include "model/numbers.h"
#include "model/state.h"

#include <string>

namespace {

void Trace(const char* what) { View().AddDebugLine(std::string(what) + std::to_string(gamesize)); }

bool IsEmpty(const TCell& cell) { return cell.nr == 1; }

// colfree and rowfree of the grid in use: fullmask without the numbers placed there.
void FreeSetsFromNumbers()
{
    for (int i = 1; i <= gamesize; ++i) {
        colfree[i] = fullmask;
        rowfree[i] = fullmask;
    }
    for (int c = 1; c <= gamesize; ++c)
        for (int r = 1; r <= gamesize; ++r) {
            const TMask nr = game[c][r].nr;
            if (nr > 1) {
                colfree[c] &= static_cast<TMask>(~nr);
                rowfree[r] &= static_cast<TMask>(~nr);
            }
        }
}

} // namespace

bool InGrid(int col, int row) { return col >= 1 && col <= gamesize && row >= 1 && row <= gamesize; }

TMask Candidates(const TCell& cell)
{
    return static_cast<TMask>((cell.nr & fullmask) | cell.options);
}

void cleargame()
{
    Trace("cleargame, gamesize= ");
    for (int i = 1; i <= gamesize; ++i) {
        colfree[i] = fullmask;
        rowfree[i] = fullmask;
    }
    for (int c = 1; c <= gamesize; ++c)
        for (int r = 1; r <= gamesize; ++r) {
            TCell& cell = game[c][r];
            cell.nr = 1;
            cell.origin = ogPlayer;
            cell.hsign = sgNone;
            cell.vsign = sgNone;
            cell.options = fullmask;
        }
}

void ResetColRowOptions()
{
    Trace("col-row options reset, gamesize= ");
    for (int i = 0; i <= MaxGameSize; ++i) {
        colfree[i] = 0;
        rowfree[i] = 0;
    }
    FreeSetsFromNumbers();
}

void ResetFieldOptions()
{
    Trace("reset field options, gamesize= ");
    for (int c = 1; c <= gamesize; ++c)
        for (int r = 1; r <= gamesize; ++r)
            if (IsEmpty(game[c][r]))
                game[c][r].options = rowfree[r] & colfree[c];
}

void CalcAllOptions()
{
    FreeSetsFromNumbers();
    for (int c = 1; c <= gamesize; ++c)
        for (int r = 1; r <= gamesize; ++r) {
            TCell& cell = game[c][r];
            cell.options = IsEmpty(cell) ? static_cast<TMask>(colfree[c] & rowfree[r] & fullmask)
                                         : TMask {0};
        }
}

void InitOptions()
{
    fullmask = 0;
    for (int n = 1; n <= gamesize; ++n)
        fullmask |= NumberBit(n);
    for (int r = 1; r <= gamesize; ++r)
        for (int c = 1; c <= gamesize; ++c) {
            rowfree[r] = fullmask;
            colfree[c] = fullmask;
            game[c][r].options = fullmask;
        }
}

void SetGameSize(std::uint8_t n)
{
    // The grid and the free sets hold nine columns and rows; a larger size would run past them.
    if (n < MinGameSize || n > MaxGameSize)
        return;
    gamesize = n;
    InitOptions();
    View().SizeBoard(BoardPixelSize(n));
}

void InitGame()
{
    cleargame();
    cursorcol = 1;
    cursorrow = 1;
    backuplevel = 0;
    showoptions = false;
    View().ReleaseShowOptions();
    hintstate = 0;
}

void StrikeNumber(std::uint8_t col, std::uint8_t row, TMask s)
{
    const auto without = static_cast<TMask>(~s);
    rowfree[row] &= without;
    colfree[col] &= without;
    for (int i = 1; i <= gamesize; ++i) {
        game[i][row].options &= without;
        game[col][i].options &= without;
    }
}
