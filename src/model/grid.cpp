#include "model/grid.h"

#include "model/game_view.h"
#include "model/numbers.h"

#include <string>

namespace {

void Trace(const TGame& g, const char* what)
{
    g.View().AddDebugLine(std::string(what) + std::to_string(g.gamesize));
}

bool IsEmpty(const TCell& cell) { return cell.nr == 1; }

// Every number free in every line of the grid in use.
void AllNumbersFree(TPuzzle& p)
{
    for (int i = 1; i <= p.gamesize; ++i) {
        p.colfree[i] = p.fullmask;
        p.rowfree[i] = p.fullmask;
    }
}

// colfree and rowfree of the grid in use: fullmask without the numbers placed there.
void FreeSetsFromNumbers(TPuzzle& p)
{
    AllNumbersFree(p);
    for (int c = 1; c <= p.gamesize; ++c)
        for (int r = 1; r <= p.gamesize; ++r) {
            const TMask nr = p.game[c][r].nr;
            if (nr > 1) {
                p.colfree[c] &= static_cast<TMask>(~nr);
                p.rowfree[r] &= static_cast<TMask>(~nr);
            }
        }
}

void ClearCells(TPuzzle& p)
{
    AllNumbersFree(p);
    for (int c = 1; c <= p.gamesize; ++c)
        for (int r = 1; r <= p.gamesize; ++r) {
            TCell& cell = p.game[c][r];
            cell.nr = 1;
            cell.origin = ogPlayer;
            cell.hsign = sgNone;
            cell.vsign = sgNone;
            cell.options = p.fullmask;
        }
}

} // namespace

bool InGrid(const TPuzzle& p, int col, int row)
{
    return col >= 1 && col <= p.gamesize && row >= 1 && row <= p.gamesize;
}

TMask Candidates(const TPuzzle& p, const TCell& cell)
{
    return static_cast<TMask>((cell.nr & p.fullmask) | cell.options);
}

void cleargame(TGame& g)
{
    Trace(g, "cleargame, gamesize= ");
    ClearCells(g);
}

TPuzzle EmptyPuzzle(std::uint8_t size)
{
    TPuzzle p;
    p.gamesize = size;
    InitOptions(p);
    ClearCells(p);
    return p;
}

void CalcFreeSets(TPuzzle& p)
{
    for (int i = 0; i <= MaxGameSize; ++i) {
        p.colfree[i] = 0;
        p.rowfree[i] = 0;
    }
    FreeSetsFromNumbers(p);
}

void ResetColRowOptions(TGame& g)
{
    Trace(g, "col-row options reset, gamesize= ");
    CalcFreeSets(g);
}

void ResetFieldOptions(TGame& g)
{
    Trace(g, "reset field options, gamesize= ");
    for (int c = 1; c <= g.gamesize; ++c)
        for (int r = 1; r <= g.gamesize; ++r)
            if (IsEmpty(g.game[c][r]))
                g.game[c][r].options = g.rowfree[r] & g.colfree[c];
}

void CalcAllOptions(TPuzzle& p)
{
    FreeSetsFromNumbers(p);
    for (int c = 1; c <= p.gamesize; ++c)
        for (int r = 1; r <= p.gamesize; ++r) {
            TCell& cell = p.game[c][r];
            cell.options = IsEmpty(cell)
                    ? static_cast<TMask>(p.colfree[c] & p.rowfree[r] & p.fullmask)
                    : TMask {0};
        }
}

void InitOptions(TPuzzle& p)
{
    p.fullmask = 0;
    for (int n = 1; n <= p.gamesize; ++n)
        p.fullmask |= NumberBit(n);
    for (int r = 1; r <= p.gamesize; ++r)
        for (int c = 1; c <= p.gamesize; ++c) {
            p.rowfree[r] = p.fullmask;
            p.colfree[c] = p.fullmask;
            p.game[c][r].options = p.fullmask;
        }
}

void SetGameSize(TGame& g, std::uint8_t n)
{
    // The grid and the free sets hold nine columns and rows; a larger size would run past them.
    if (n < MinGameSize || n > MaxGameSize)
        return;
    g.gamesize = n;
    InitOptions(g);
    g.View().SizeBoard(n);
}

void InitGame(TGame& g)
{
    cleargame(g);
    g.cursorcol = 1;
    g.cursorrow = 1;
    g.backuplevel = 0;
    g.showoptions = false;
    g.View().ReleaseShowOptions();
    g.hintstate = 0;
}

void StrikeNumber(TPuzzle& p, std::uint8_t col, std::uint8_t row, TMask s)
{
    const auto without = static_cast<TMask>(~s);
    p.rowfree[row] &= without;
    p.colfree[col] &= without;
    for (int i = 1; i <= p.gamesize; ++i) {
        p.game[i][row].options &= without;
        p.game[col][i].options &= without;
    }
}
