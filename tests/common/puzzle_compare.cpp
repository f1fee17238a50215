#include "puzzle_compare.h"

bool SamePuzzle(const TPuzzle& a, const TPuzzle& b)
{
    if (a.gamesize != b.gamesize || a.fullmask != b.fullmask)
        return false;
    for (int i = 1; i <= a.gamesize; ++i)
        if (a.colfree[i] != b.colfree[i] || a.rowfree[i] != b.rowfree[i])
            return false;
    for (int c = 1; c <= a.gamesize; ++c)
        for (int r = 1; r <= a.gamesize; ++r) {
            const TCell& x = a.game[c][r];
            const TCell& y = b.game[c][r];
            if (x.nr != y.nr || x.origin != y.origin || x.options != y.options || x.hsign != y.hsign
                || x.vsign != y.vsign)
                return false;
        }
    return true;
}
