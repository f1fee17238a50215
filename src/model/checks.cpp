#include "model/checks.h"

#include "model/game_view.h"
#include "model/moves.h"
#include "model/numbers.h"

#include <string>

namespace {

// The numbers of the grid in use that the cells chosen by `at(i)`, i = 1..gamesize, neither
// hold nor allow.
template<typename CellAt>
TMask MissingNumbers(const TPuzzle& p, CellAt at)
{
    TMask present = 0;
    for (int i = 1; i <= p.gamesize; ++i)
        present = static_cast<TMask>(present | at(i).nr | at(i).options);
    return static_cast<TMask>(p.fullmask & ~present);
}

} // namespace

bool FindDeadCell(const TPuzzle& p, std::uint8_t& col, std::uint8_t& row)
{
    for (int c = 1; c <= p.gamesize; ++c)
        for (int r = 1; r <= p.gamesize; ++r) {
            const TCell& cell = p.game[c][r];
            if ((cell.nr & p.fullmask) == 0 && (cell.options & p.fullmask) == 0) {
                col = static_cast<std::uint8_t>(c);
                row = static_cast<std::uint8_t>(r);
                return false;
            }
        }
    return true;
}

std::uint8_t FindRowGap(const TPuzzle& p, std::uint8_t& row)
{
    for (int r = 1; r <= p.gamesize; ++r) {
        const TMask missing =
                MissingNumbers(p, [&p, r](int c) -> const TCell& { return p.game[c][r]; });
        if (missing) {
            row = static_cast<std::uint8_t>(r);
            return MaskNumber(missing);
        }
    }
    return 0;
}

std::uint8_t FindColumnGap(const TPuzzle& p, std::uint8_t& col)
{
    for (int c = 1; c <= p.gamesize; ++c) {
        const TMask missing =
                MissingNumbers(p, [&p, c](int r) -> const TCell& { return p.game[c][r]; });
        if (missing) {
            col = static_cast<std::uint8_t>(c);
            return MaskNumber(missing);
        }
    }
    return 0;
}

void CheckOptions(TGame& g)
{
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    g.optionsok = FindDeadCell(g, col, row);
    if (!g.optionsok) {
        g.View().ShowMessage("options missing in cell " + CellName(col, row));
        return;
    }
    if (const std::uint8_t n = FindRowGap(g, row)) {
        g.View().ShowMessage("missing option (" + std::to_string(n) + ") in row "
                             + static_cast<char>(64 + row));
        g.optionsok = false;
        return;
    }
    if (const std::uint8_t n = FindColumnGap(g, col)) {
        g.View().ShowMessage("missing option (" + std::to_string(n) + ") in column "
                             + std::to_string(col));
        g.optionsok = false;
    }
}

void CheckSolved(TGame& g)
{
    for (int c = 1; c <= g.gamesize; ++c)
        for (int r = 1; r <= g.gamesize; ++r)
            if (g.game[c][r].nr == 1)
                return;
    if (g.hintcount == 0)
        g.View().ShowMessage(std::string("Congratulations !") + " Puzzle is solved. ");
    else
        g.View().ShowMessage(" Puzzle is solved. (" + std::to_string(g.hintcount) + " hints)");
}
