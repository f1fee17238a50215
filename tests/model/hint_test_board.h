#pragma once
// Small boards for the rule and hint-pass tests: a blank grid whose cells are then narrowed
// by hand, and the hint list written out as text.

#include "model/moves.h"
#include "model/numbers.h"
#include "model/game.h"
#include "puzzle_text.h"

#include <string>

namespace hinttest {

// The set of the digits in `digits`: Set("245") = {2, 4, 5}.
inline TMask Set(const std::string& digits)
{
    TMask mask = 0;
    for (char d : digits)
        mask |= NumberBit(d - '0');
    return mask;
}

inline std::string Digits(TMask mask)
{
    std::string text;
    for (int n = 1; n <= 9; ++n)
        if (mask & NumberBit(n))
            text += static_cast<char>('0' + n);
    return text;
}

// A fresh n x n game: no numbers, no signs, every option possible; nothing else of the game
// left over from before. The game keeps its view.
inline void BlankGame(TGame& g, int n)
{
    GameView* view = g.view;
    g = TGame {};
    g.view = view;
    EnterPuzzle(g, Puzzle(EmptyPuzzleText(n)));
}

// "245": an empty cell with those options; "#3": the number 3 placed, no options.
inline void SetCell(TGame& g, int col, int row, const std::string& what)
{
    TCell& cell = g.game[col][row];
    if (!what.empty() && what[0] == '#') {
        cell.nr = NumberBit(what[1] - '0');
        cell.options = 0;
    } else {
        cell.nr = 1;
        cell.options = Set(what);
    }
}

// The cells of row `row`, left to right.
inline void SetRow(TGame& g, int row, std::initializer_list<std::string> cells)
{
    int col = 1;
    for (const auto& what : cells)
        SetCell(g, col++, row, what);
}

// The used entries of `hints`, e.g. "1:A2 -45 2:A3 -1"; "+" lists the setmask.
inline std::string HintList(const TGame& g)
{
    std::string text;
    for (int i = 1; i <= MaxGameSize; ++i) {
        const THint& hint = g.hints[i];
        if (hint.row == 0 && hint.col == 0 && hint.setmask == 0 && hint.delmask == 0)
            continue;
        if (!text.empty())
            text += ' ';
        text += std::to_string(i) + ":" + CellName(hint.col, hint.row);
        if (hint.setmask)
            text += " +" + Digits(hint.setmask);
        if (hint.delmask)
            text += " -" + Digits(hint.delmask);
    }
    return text;
}

// Every cell of the grid in use, a row per line: its options, or "#n" for a number.
inline std::string OptionGrid(const TGame& g)
{
    std::string text;
    for (int r = 1; r <= g.gamesize; ++r) {
        for (int c = 1; c <= g.gamesize; ++c) {
            const TCell& cell = g.game[c][r];
            text += cell.nr > 1 ? "#" + std::to_string(MaskNumber(cell.nr)) : Digits(cell.options);
            text += c < g.gamesize ? " " : "\n";
        }
    }
    return text;
}

} // namespace hinttest
