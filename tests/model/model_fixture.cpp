/*
 * Helpers that let tests read and write the global grid directly: they build number sets, print
 * numbers or origins one row per line, and judge a finished grid from its cells and signs alone.
 * Cells are indexed column first, then row.
 */
#include "model_fixture.h"

#include "model/numbers.h"

namespace modeltest {

TMask Set(std::initializer_list<int> numbers)
{
    TMask m = 0;
    for (int n : numbers)
        m |= NumberBit(n);
    return m;
}

std::string Numbers()
{
    std::string text;
    for (int r = 1; r <= gamesize; ++r) {
        for (int c = 1; c <= gamesize; ++c)
            text += static_cast<char>('0' + MaskNumber(game[c][r].nr));
        text += '\n';
    }
    return text;
}

std::string Origins()
{
    std::string text;
    for (int r = 1; r <= gamesize; ++r) {
        for (int c = 1; c <= gamesize; ++c)
            text += "GPS?"[game[c][r].origin < 3 ? game[c][r].origin : 3];
        text += '\n';
    }
    return text;
}

bool IsSolved()
{
    for (int i = 1; i <= gamesize; ++i) {
        TMask row = 0;
        TMask col = 0;
        for (int j = 1; j <= gamesize; ++j) {
            row |= game[j][i].nr;
            col |= game[i][j].nr;
        }
        if (row != fullmask || col != fullmask)
            return false;
    }
    // A larger number is a higher bit, so comparing two one-number masks compares the numbers
    // themselves.
    auto holds = [](std::uint8_t sign, TMask a, TMask b) {
        return sign == sgNone || (sign == sgLess && a < b) || (sign == sgGreater && a > b);
    };
    for (int c = 1; c <= gamesize; ++c)
        for (int r = 1; r <= gamesize; ++r) {
            if (c < gamesize && !holds(game[c][r].hsign, game[c][r].nr, game[c + 1][r].nr))
                return false;
            if (r < gamesize && !holds(game[c][r].vsign, game[c][r].nr, game[c][r + 1].nr))
                return false;
        }
    return true;
}

// Writes this one cell only; the options of the other cells in its row and column stay as they
// were, even if they include `n`.
void Put(int col, int row, int n, TOrigin origin)
{
    game[col][row].nr = NumberBit(n);
    game[col][row].options = 0;
    game[col][row].origin = origin;
}

} // namespace modeltest
