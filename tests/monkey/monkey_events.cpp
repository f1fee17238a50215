#include "monkey_events.h"

#include "layout/board_geometry.h"
#include "model/grid.h"
#include "model/numbers.h"
#include "model/solution_search.h"

#include <Qt>

namespace {

constexpr int ClientWidth = 884;
constexpr int ClientHeight = 753;

// By TMonkeyAction.
constexpr int actionWeights[] = {8, 30, 2, 3, 8, 25, 2, 12, 6, 6, 4, 5};
// The work spent on finding a solution for RightDigit; past it the digit is a guess.
constexpr std::uint64_t SolutionSteps = 5000;

struct TPanelButton
{
    TPanelArray array;
    int nr;
    int weight;
};

// "load" and "save" come often enough to bring every size and damaged files in.
constexpr TPanelButton panelButtons[] = {
        {paMenu, 0, 5},      {paMenu, 1, 2},      {paMenu, 2, 1},   {paMenu, 3, 1},
        {paSize, 0, 1},      {paSize, 1, 1},      {paSize, 2, 1},   {paSize, 3, 1},
        {paSize, 4, 1},      {paSize, 5, 1},      {paMode, 0, 3},   {paMode, 1, 4},
        {paMode, 2, 3},      {paOption, 0, 5},    {paOption, 1, 2}, {paOption, 2, 8},
        {paBacktrack, 0, 3}, {paBacktrack, 1, 3}, {paClear, 0, 4},  {paGo, 0, 6},
};

struct TMenuChoice
{
    const char* text;
    int weight;
};

constexpr TMenuChoice menuChoices[] = {
        {"Undo", 8},           {"Redo", 4},         {"New puzzle...", 2},
        {"Copy puzzle", 1},    {"Paste puzzle", 2}, {"Import text...", 1},
        {"Export text...", 1}, {"Save", 1},         {"Save As...", 1},
};

struct TKey
{
    int key;
    const char* name;
    int weight;
};

constexpr TKey keys[] = {
        {Qt::Key_Right, "Right", 5},
        {Qt::Key_Left, "Left", 4},
        {Qt::Key_Up, "Up", 4},
        {Qt::Key_Down, "Down", 4},
        {Qt::Key_Return, "Enter", 6},
        {Qt::Key_Enter, "keypad Enter", 1},
        {Qt::Key_Escape, "Escape", 4},
        {Qt::Key_Delete, "Delete", 4},
        {Qt::Key_Backspace, "Backspace", 2},
        {Qt::Key_Space, "Space", 2},
        {Qt::Key_Tab, "Tab", 1},
        {Qt::Key_A, "A", 1},
        {Qt::Key_F1, "F1", 1},
};

// By TMonkeyAction.
const char* const actionNames[] = {"move",         "click",        "press",        "drag",
                                   "window click", "button",       "button away",  "key",
                                   "digit",        "option digit", "right digits", "menu"};
static_assert(std::size(actionNames) == std::size(actionWeights));
const char* const arrayNames[] = {"menu", "size", "mode", "option", "backtrack", "clear", "GO"};
const char* const mouseButtons[] = {"left", "right", "middle"};

// A row of `table`, each drawn in proportion to its `weight`.
template<class TRow, std::size_t N>
int WeightedRow(TDice& dice, const TRow (&table)[N])
{
    int weights[N];
    for (std::size_t i = 0; i < N; ++i)
        weights[i] = table[i].weight;
    return dice.Weighted(weights);
}

// A point of the board box: mostly on an option box, a sign place or a cell, the rest
// anywhere in or a little beyond the box.
TPoint BoardPoint(TDice& dice, int n)
{
    const int col = dice.Between(1, n);
    const int row = dice.Between(1, n);
    switch (dice.Weighted({45, 20, 20, 15})) {
    case 0: {
        const TPoint p = OptionPos(col, row, dice.Between(1, 9));
        return {p.x + dice.Below(OptionBoxWidth), p.y + dice.Below(OptionBoxHeight)};
    }
    case 1: {
        const bool right = dice.OneIn(2);
        const TPoint p = right ? HorSignPos(col, row) : VerSignPos(col, row);
        return {p.x + dice.Below(right ? SignPlaceShort : SignPlaceLong),
                p.y + dice.Below(right ? SignPlaceLong : SignPlaceShort)};
    }
    case 2: {
        const TPoint p = CellPos(col, row);
        return {p.x + dice.Below(CellFrame + 1), p.y + dice.Below(CellFrame + 1)};
    }
    default: {
        const int side = BoardPixelSize(n);
        return {dice.Between(-8, side + 8), dice.Between(-8, side + 8)};
    }
    }
}

} // namespace

TMonkeyEvent TMonkeyStream::Next(const TGame& g)
{
    const int gamesize = g.gamesize;
    TMonkeyEvent e;
    e.action = TMonkeyAction(dice_.Weighted(actionWeights));
    e.choice = dice_.Raw();
    switch (e.action) {
    case TMonkeyAction::BoardMove:
    case TMonkeyAction::BoardClick:
    case TMonkeyAction::BoardPress:
    case TMonkeyAction::BoardDrag: {
        const TPoint p = BoardPoint(dice_, gamesize);
        const TPoint q = BoardPoint(dice_, gamesize);
        e = {e.action, p.x, p.y, q.x, q.y, dice_.Weighted({6, 3, 1}), 0, 0, 0, e.choice};
        break;
    }
    case TMonkeyAction::WindowClick:
        e.x = dice_.Below(ClientWidth);
        e.y = dice_.Below(ClientHeight);
        e.button = dice_.Weighted({6, 3, 1});
        break;
    case TMonkeyAction::Button:
    case TMonkeyAction::ButtonAway: {
        const TPanelButton& b = panelButtons[WeightedRow(dice_, panelButtons)];
        e.array = b.array;
        e.nr = b.nr;
        e.x2 = dice_.Below(ClientWidth);
        e.y2 = dice_.Below(ClientHeight);
        break;
    }
    case TMonkeyAction::Key: {
        e.key = keys[WeightedRow(dice_, keys)].key;
        break;
    }
    case TMonkeyAction::Digit:
        e.key = '0' + dice_.Below(10);
        break;
    case TMonkeyAction::OptionDigit: {
        const TMask options = InGrid(g, g.cursorcol, g.cursorrow)
                ? g.game[g.cursorcol][g.cursorrow].options
                : TMask(0);
        e.key = '0' + dice_.Below(10);
        for (int n = 1, pick = dice_.Below(MaxGameSize); n <= MaxGameSize; ++n)
            if ((options & NumberBit(n)) && pick-- <= 0) {
                e.key = '0' + n;
                break;
            }
        break;
    }
    case TMonkeyAction::RightDigits:
        e.nr = dice_.Between(1, 12);
        break;
    case TMonkeyAction::MenuItem: {
        e.nr = WeightedRow(dice_, menuChoices);
        break;
    }
    }
    return e;
}

std::string Describe(const TMonkeyEvent& e)
{
    const auto at = [](int x, int y) {
        return " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    };
    std::string text = actionNames[int(e.action)];
    switch (e.action) {
    case TMonkeyAction::BoardMove:
        return text + at(e.x, e.y);
    case TMonkeyAction::BoardClick:
    case TMonkeyAction::BoardPress:
    case TMonkeyAction::WindowClick:
        return text + " " + mouseButtons[e.button] + at(e.x, e.y);
    case TMonkeyAction::BoardDrag:
        return text + " " + mouseButtons[e.button] + at(e.x, e.y) + " to" + at(e.x2, e.y2);
    case TMonkeyAction::Button:
        return text + " " + arrayNames[e.array] + " " + std::to_string(e.nr);
    case TMonkeyAction::ButtonAway:
        return text + " " + arrayNames[e.array] + " " + std::to_string(e.nr) + ", released at"
                + at(e.x2, e.y2);
    case TMonkeyAction::Key:
        for (const TKey& k : keys)
            if (k.key == e.key)
                return text + " " + k.name;
        return text;
    case TMonkeyAction::Digit:
    case TMonkeyAction::OptionDigit:
        return text + " " + char(e.key);
    case TMonkeyAction::RightDigits:
        return text + " x" + std::to_string(e.nr);
    case TMonkeyAction::MenuItem:
        return text + " " + MenuItemText(e.nr);
    }
    return text;
}

const char* MenuItemText(int nr) { return menuChoices[nr].text; }

char RightDigit(const TGame& g, TDice& dice)
{
    const char guess = char('0' + dice.Between(1, g.gamesize));
    if (!InGrid(g, g.cursorcol, g.cursorrow))
        return guess;
    TPuzzle solved = g;
    SolutionSearch search(solved);
    if (search.Run(solved, SolutionSteps) != SolutionSearch::Outcome::Solution)
        return guess;
    return char('0' + MaskNumber(solved.game[g.cursorcol][g.cursorrow].nr));
}
