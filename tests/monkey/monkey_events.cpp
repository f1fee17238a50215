/*
 * Draws the random events of the monkey and puts them into words. The weighted tables say how
 * often each action, button, key and menu item comes up, and next() fills in only what the drawn
 * action needs, partly from the state of the game. describe() and menuItemOf() read an event back
 * through the same tables, so the order of their rows is part of what an event means. rightDigit()
 * stands beside this and looks for a digit that fits at the cursor.
 */
#include "monkey_events.h"

#include "layout/board_geometry.h"
#include "model/grid.h"
#include "model/numbers.h"
#include "model/solution_search.h"

#include <Qt>

namespace {

// Points in the window are drawn from 0 to one less than these, so the last column is 883 and the
// last row 752.
constexpr int ClientWidth = 884;
constexpr int ClientHeight = 753;

// By MonkeyAction.
constexpr int actionWeights[] = {6, 24, 2, 3, 6, 40, 2, 10, 6, 6, 4, 24};
// The work spent on finding a solution for rightDigit; past it the digit is a guess.
constexpr std::uint64_t SolutionSteps = 5000;

// A weight counts against the sum of its table, here 92, so a row with 12 comes up in about 13 of
// 100 draws. A new row makes all the others rarer.
struct PanelButton
{
    Panel array;
    int number;
    int weight;
};

// "load" and "save" come often enough to bring every size and damaged files in.
constexpr PanelButton panelButtons[] = {
        {Panel::Menu, 0, 5},   {Panel::Menu, 1, 2},       {Panel::Menu, 2, 1},
        {Panel::Menu, 3, 1},   {Panel::Size, 0, 1},       {Panel::Size, 1, 1},
        {Panel::Size, 2, 1},   {Panel::Size, 3, 1},       {Panel::Size, 4, 1},
        {Panel::Size, 5, 1},   {Panel::Mode, 0, 12},      {Panel::Mode, 1, 12},
        {Panel::Mode, 2, 4},   {Panel::Options, 0, 5},     {Panel::Options, 1, 2},
        {Panel::Options, 2, 8}, {Panel::Backup, 0, 10}, {Panel::Backup, 1, 10},
        {Panel::Clear, 0, 8},  {Panel::Go, 0, 6},
};

struct MenuChoice
{
    MenuCommand command;
    int weight;
};

// Undo and redo hold 60 of the 77 parts, so that long runs back and forth through the history come
// about.
constexpr MenuChoice menuChoices[] = {
        {MenuCommand::Undo, 30},       {MenuCommand::Redo, 30},       {MenuCommand::NewPuzzle, 2},
        {MenuCommand::CopyPuzzle, 1},  {MenuCommand::PastePuzzle, 2}, {MenuCommand::ImportText, 1},
        {MenuCommand::ExportText, 1},  {MenuCommand::Save, 1},        {MenuCommand::SaveAs, 1},
        {MenuCommand::Check, 2},       {MenuCommand::Explain, 6},
};

// The name serves describe(), which finds it by the key code, so each code should stand in the
// table once.
struct KeyEntry
{
    int key;
    const char* name;
    int weight;
};

// Qt has separate codes for the main Enter key and the one on the keypad. Digits are not listed,
// as they have actions of their own.
constexpr KeyEntry keys[] = {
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

// By MonkeyAction.
const char* const actionNames[] = {"move",         "click",        "press",        "drag",
                                   "window click", "button",       "button away",  "key",
                                   "digit",        "option digit", "right digits", "menu"};
// Both arrays are indexed by the action. This catches an entry missing from one of them, but not
// two entries in the wrong order.
static_assert(std::size(actionNames) == std::size(actionWeights));
// Indexed by the value of Panel, so the names have to follow the order of its enumerators.
const char* const arrayNames[] = {"menu", "size", "mode", "option", "backtrack", "clear", "GO"};
// Indexed by the button drawn with the weights 6, 3 and 1: left in six of ten clicks, right in
// three, middle in one.
const char* const mouseButtons[] = {"left", "right", "middle"};

// A row of `table`, each drawn in proportion to its `weight`.
template<class TRow, std::size_t N>
int weightedRow(Dice& dice, const TRow (&table)[N])
{
    // The weights are copied out in table order, so the index drawn is also the index of the row.
    int weights[N];
    for (std::size_t i = 0; i < N; ++i)
        weights[i] = table[i].weight;
    return dice.weighted(weights);
}

// A point of the board box: mostly on an option box, a sign place or a cell, the rest
// anywhere in or a little beyond the box.
Point boardPoint(Dice& dice, int n)
{
    const int col = dice.between(1, n);
    const int row = dice.between(1, n);
    // The weights add up to 100 and can be read as percentages.
    switch (dice.weighted({45, 20, 20, 15})) {
    case 0: {
        // The option runs from 1 to 9 whatever the size, so places for numbers that the grid does
        // not have are tried as well.
        const Point p = optionPos(col, row, dice.between(1, 9));
        return {p.x + dice.below(OptionBoxWidth), p.y + dice.below(OptionBoxHeight)};
    }
    case 1: {
        // The place below a cell is the one on its right turned over, so the short and long sides
        // change roles. In the last column or row the place has no neighbour behind it, and it is
        // drawn all the same.
        const bool right = dice.oneIn(2);
        const Point p = right ? rightSignPos(col, row) : belowSignPos(col, row);
        return {p.x + dice.below(right ? SignPlaceShort : SignPlaceLong),
                p.y + dice.below(right ? SignPlaceLong : SignPlaceShort)};
    }
    case 2: {
        const Point p = cellPos(col, row);
        // The one added brings in the far edge of the frame.
        return {p.x + dice.below(CellFrame + 1), p.y + dice.below(CellFrame + 1)};
    }
    default: {
        const int side = boardPixelSize(n);
        // Up to 8 pixels outside the box on every side.
        return {dice.between(-8, side + 8), dice.between(-8, side + 8)};
    }
    }
}

} // namespace

MonkeyEvent MonkeyStream::next(const Game& g)
{
    const int size = g.puzzle.size;
    MonkeyEvent e;
    // The weights add up to 133, so a panel button, with 40 of them, is about three events in ten.
    e.action = MonkeyAction(dice_.weighted(actionWeights));
    e.choice = dice_.raw();
    switch (e.action) {
    case MonkeyAction::BoardMove:
    case MonkeyAction::BoardClick:
    case MonkeyAction::BoardPress:
    case MonkeyAction::BoardDrag: {
        const Point p = boardPoint(dice_, size);
        const Point q = boardPoint(dice_, size);
        // The whole event is written anew, so the action and the choice drawn above have to be
        // handed on. The second point is drawn for every board action, though describe() tells it
        // only for a drag.
        e = {e.action,         p.x, p.y, q.x,     q.y, dice_.weighted({6, 3, 1}),
             Panel::Menu, 0,   0,   e.choice};
        break;
    }
    case MonkeyAction::WindowClick:
        e.x = dice_.below(ClientWidth);
        e.y = dice_.below(ClientHeight);
        e.button = dice_.weighted({6, 3, 1});
        break;
    case MonkeyAction::Button:
    case MonkeyAction::ButtonAway: {
        const PanelButton& b = panelButtons[weightedRow(dice_, panelButtons)];
        e.array = b.array;
        e.number = b.number;
        // The point of release is drawn for a plain button too, but describe() mentions it only
        // for a button released elsewhere.
        e.x2 = dice_.below(ClientWidth);
        e.y2 = dice_.below(ClientHeight);
        break;
    }
    case MonkeyAction::Key: {
        e.key = keys[weightedRow(dice_, keys)].key;
        break;
    }
    case MonkeyAction::Digit:
        // 0 and digits above the size of the grid come up too, so keys that name no number of the
        // grid are tried.
        e.key = '0' + dice_.below(10);
        break;
    case MonkeyAction::OptionDigit: {
        const NumberSet options = inGrid(g.puzzle, g.play.cursorCol, g.play.cursorRow)
                ? g.puzzle.cells[g.play.cursorCol][g.play.cursorRow].options
                : NumberSet(0);
        // This digit stands if the loop below picks no option, as it must when the cell has none
        // or the cursor is off the grid.
        e.key = '0' + dice_.below(10);
        // pick counts down only on numbers that are options. With the options 1, 3 and 4, a pick
        // of 0 gives 1, a pick of 1 gives 3 and a pick of 2 gives 4; a higher pick runs out of
        // options and leaves the random digit.
        for (int n = 1, pick = dice_.below(MaxGameSize); n <= MaxGameSize; ++n)
            if ((options & numberBit(n)) && pick-- <= 0) {
                e.key = '0' + n;
                break;
            }
        break;
    }
    case MonkeyAction::RightDigits:
        // Only how many digits to enter is part of the event, not the digits themselves.
        e.number = dice_.between(1, 12);
        break;
    case MonkeyAction::MenuItem: {
        e.number = weightedRow(dice_, menuChoices);
        break;
    }
    }
    return e;
}

std::string describe(const MonkeyEvent& e)
{
    const auto at = [](int x, int y) {
        return " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    };
    std::string text = actionNames[int(e.action)];
    switch (e.action) {
    case MonkeyAction::BoardMove:
        return text + at(e.x, e.y);
    case MonkeyAction::BoardClick:
    case MonkeyAction::BoardPress:
    case MonkeyAction::WindowClick:
        return text + " " + mouseButtons[e.button] + at(e.x, e.y);
    case MonkeyAction::BoardDrag:
        return text + " " + mouseButtons[e.button] + at(e.x, e.y) + " to" + at(e.x2, e.y2);
    case MonkeyAction::Button:
        return text + " " + arrayNames[static_cast<int>(e.array)] + " " + std::to_string(e.number);
    case MonkeyAction::ButtonAway:
        return text + " " + arrayNames[static_cast<int>(e.array)] + " " + std::to_string(e.number)
                + ", released at" + at(e.x2, e.y2);
    case MonkeyAction::Key:
        for (const KeyEntry& k : keys)
            if (k.key == e.key)
                return text + " " + k.name;
        // A key that is not in the table is told by the action alone.
        return text;
    case MonkeyAction::Digit:
    case MonkeyAction::OptionDigit:
        return text + " " + char(e.key);
    case MonkeyAction::RightDigits:
        return text + " x" + std::to_string(e.number);
    case MonkeyAction::MenuItem:
        return text + " " + menuItemName(menuItemOf(e.number));
    }
    return text;
}

// The number must come from a menu event, where it is a row of menuChoices. Other actions use the
// same field for other things: right digits go up to 12, past the end of the table, and nothing is
// checked here.
MenuCommand menuItemOf(int number) { return menuChoices[number].command; }

char rightDigit(const Game& g, Dice& dice)
{
    // Drawn before it is known to be needed, so each call takes one draw from the dice whichever
    // way it ends.
    const char guess = char('0' + dice.between(1, g.puzzle.size));
    if (!inGrid(g.puzzle, g.play.cursorCol, g.play.cursorRow))
        return guess;
    // The search writes its solution into this copy, and the game itself stays as it is.
    Puzzle solved = g.puzzle;
    SolutionSearch search(solved);
    // Numbers placed wrongly may leave no solution, and a hard grid may use up the steps; both end
    // in the guess.
    if (search.run(solved, SolutionSteps) != SolutionSearch::Outcome::Solution)
        return guess;
    // The cell holds its number as a set, which highestNumber turns back into the digit to type.
    return char('0' + highestNumber(solved.cells[g.play.cursorCol][g.play.cursorRow].number));
}
