#pragma once
// Small boards for the rule and hint-pass tests: a blank grid whose cells are then narrowed
// by hand, and the hint list written out as text.

#include "model/cell_name.h"
#include "model/numbers.h"
#include "model/game.h"
#include "puzzle_text.h"

#include <string>

namespace hinttest {

// The set of the digits in `digits`: Set("245") = {2, 4, 5}.
inline NumberSet setOf(const std::string& digits)
{
    NumberSet mask = 0;
    for (char d : digits)
        mask |= numberBit(d - '0');
    return mask;
}

inline std::string digits(NumberSet mask)
{
    std::string text;
    for (int n = 1; n <= 9; ++n)
        if (mask & numberBit(n))
            text += static_cast<char>('0' + n);
    return text;
}

// A fresh n x n game: no numbers, no signs, every option possible; nothing else of the game
// left over from before, nothing reported.
inline void blankGame(Game& g, int n)
{
    g = Game {};
    enterPuzzle(g, puzzleFromText(emptyPuzzleText(n)));
    g.takeChanges();
}

// "245": an empty cell with those options; "#3": the number 3 placed, no options.
inline void setCell(Game& g, int col, int row, const std::string& what)
{
    Cell& cell = g.puzzle.cells[col][row];
    if (!what.empty() && what[0] == '#') {
        cell.number = numberBit(what[1] - '0');
        cell.options = 0;
    } else {
        cell.number = 1;
        cell.options = setOf(what);
    }
}

// The cells of row `row`, left to right.
inline void setRow(Game& g, int row, std::initializer_list<std::string> cells)
{
    int col = 1;
    for (const auto& what : cells)
        setCell(g, col++, row, what);
}

// The used entries of `hints`, e.g. "1:A2 -45 2:A3 -1"; "+" lists the found.
inline std::string hintList(const Game& g)
{
    std::string text;
    for (int i = 1; i <= MaxGameSize; ++i) {
        const HintEntry& hint = g.hints.list.entries[i];
        if (hint.row == 0 && hint.col == 0 && hint.found == 0 && hint.removed == 0)
            continue;
        if (!text.empty())
            text += ' ';
        text += std::to_string(i) + ":" + cellName(hint.col, hint.row);
        if (hint.found)
            text += " +" + digits(hint.found);
        if (hint.removed)
            text += " -" + digits(hint.removed);
    }
    return text;
}

// Every cell of the grid in use, a row per line: its options, or "#n" for a number.
inline std::string optionGrid(const Game& g)
{
    std::string text;
    for (int r = 1; r <= g.puzzle.size; ++r) {
        for (int c = 1; c <= g.puzzle.size; ++c) {
            const Cell& cell = g.puzzle.cells[c][r];
            text += cell.holdsNumber() ? "#" + std::to_string(highestNumber(cell.number))
                                       : digits(cell.options);
            text += c < g.puzzle.size ? " " : "\n";
        }
    }
    return text;
}

} // namespace hinttest
