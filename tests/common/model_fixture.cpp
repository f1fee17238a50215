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

std::string Numbers(const TPuzzle& p)
{
    std::string text;
    for (int r = 1; r <= p.gamesize; ++r) {
        for (int c = 1; c <= p.gamesize; ++c)
            text += static_cast<char>('0' + MaskNumber(p.game[c][r].nr));
        text += '\n';
    }
    return text;
}

std::string Origins(const TPuzzle& p)
{
    std::string text;
    for (int r = 1; r <= p.gamesize; ++r) {
        for (int c = 1; c <= p.gamesize; ++c)
            text += "GPS?"[p.game[c][r].origin < 3 ? p.game[c][r].origin : 3];
        text += '\n';
    }
    return text;
}

bool IsSolved(const TPuzzle& p)
{
    for (int i = 1; i <= p.gamesize; ++i) {
        TMask row = 0;
        TMask col = 0;
        for (int j = 1; j <= p.gamesize; ++j) {
            row |= p.game[j][i].nr;
            col |= p.game[i][j].nr;
        }
        if (row != p.fullmask || col != p.fullmask)
            return false;
    }
    auto holds = [](std::uint8_t sign, TMask a, TMask b) {
        return sign == sgNone || (sign == sgLess && a < b) || (sign == sgGreater && a > b);
    };
    for (int c = 1; c <= p.gamesize; ++c)
        for (int r = 1; r <= p.gamesize; ++r) {
            if (c < p.gamesize && !holds(p.game[c][r].hsign, p.game[c][r].nr, p.game[c + 1][r].nr))
                return false;
            if (r < p.gamesize && !holds(p.game[c][r].vsign, p.game[c][r].nr, p.game[c][r + 1].nr))
                return false;
        }
    return true;
}

void Put(TPuzzle& p, int col, int row, int n, TOrigin origin)
{
    p.game[col][row].nr = NumberBit(n);
    p.game[col][row].options = 0;
    p.game[col][row].origin = origin;
}

} // namespace modeltest
