#include "model/checks.h"

#include "model/game_view.h"
#include "model/moves.h"
#include "model/numbers.h"
#include "model/state.h"

#include <string>

namespace {

// The numbers of the grid in use that the cells chosen by `at(i)`, i = 1..gamesize, neither
// hold nor allow.
template<typename CellAt>
TMask MissingNumbers(CellAt at)
{
    TMask present = 0;
    for (int i = 1; i <= gamesize; ++i)
        present |= at(i).nr | at(i).options;
    return static_cast<TMask>(fullmask & ~present);
}

} // namespace

bool FindDeadCell(std::uint8_t& col, std::uint8_t& row)
{
    for (int c = 1; c <= gamesize; ++c)
        for (int r = 1; r <= gamesize; ++r) {
            const TCell& cell = game[c][r];
            if ((cell.nr & fullmask) == 0 && (cell.options & fullmask) == 0) {
                col = static_cast<std::uint8_t>(c);
                row = static_cast<std::uint8_t>(r);
                return false;
            }
        }
    return true;
}

std::uint8_t FindRowGap(std::uint8_t& row)
{
    for (int r = 1; r <= gamesize; ++r) {
        const TMask missing = MissingNumbers([r](int c) -> const TCell& { return game[c][r]; });
        if (missing) {
            row = static_cast<std::uint8_t>(r);
            return MaskNumber(missing);
        }
    }
    return 0;
}

std::uint8_t FindColumnGap(std::uint8_t& col)
{
    for (int c = 1; c <= gamesize; ++c) {
        const TMask missing = MissingNumbers([c](int r) -> const TCell& { return game[c][r]; });
        if (missing) {
            col = static_cast<std::uint8_t>(c);
            return MaskNumber(missing);
        }
    }
    return 0;
}

void CheckOptions()
{
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    optionsok = FindDeadCell(col, row);
    if (!optionsok) {
        View().ShowMessage("options missing in cell " + CellName(col, row));
        return;
    }
    if (const std::uint8_t n = FindRowGap(row)) {
        View().ShowMessage("missing option (" + std::to_string(n) + ") in row "
                           + static_cast<char>(64 + row));
        optionsok = false;
        return;
    }
    if (const std::uint8_t n = FindColumnGap(col)) {
        View().ShowMessage("missing option (" + std::to_string(n) + ") in column "
                           + std::to_string(col));
        optionsok = false;
    }
}

void CheckSolved()
{
    for (int c = 1; c <= gamesize; ++c)
        for (int r = 1; r <= gamesize; ++r)
            if (game[c][r].nr == 1)
                return;
    if (hintcount == 0)
        View().ShowMessage(std::string("Congratulations !") + " Puzzle is solved. ");
    else
        View().ShowMessage(" Puzzle is solved. (" + std::to_string(hintcount) + " hints)");
}
