#pragma once
// The monkey's events: what a hand does to the main window, drawn from a seeded random stream.
// The same seed gives the same events in the same states, so a run replays exactly.

#include "model/game.h"
#include "ui/menu_items.h"
#include "ui/panel_layout.h"

#include <cstdint>
#include <random>
#include <string>

// Whole numbers from a seed, with the few ways the monkey draws them.
class Dice
{
public:
    explicit Dice(std::uint64_t seed) : random_(seed) { }

    std::uint64_t raw() { return random_(); }
    int below(int n) { return int(random_() % std::uint64_t(n)); } // 0..n-1
    int between(int low, int high) { return low + below(high - low + 1); }
    bool oneIn(int n) { return below(n) == 0; }
    // An index into `weights`, each drawn in proportion to its weight.
    template<std::size_t N>
    int weighted(const int (&weights)[N])
    {
        int total = 0;
        for (int w : weights)
            total += w;
        int roll = below(total);
        for (std::size_t i = 0; i < N; ++i) {
            if (roll < weights[i])
                return int(i);
            roll -= weights[i];
        }
        return 0;
    }

private:
    std::mt19937_64 random_;
};

enum class MonkeyAction : std::uint8_t {
    BoardMove,   // the mouse moves over the board to (x, y)
    BoardClick,  // moves to (x, y), presses and releases `button` there
    BoardPress,  // presses and releases at (x, y) without a move first
    BoardDrag,   // moves to (x, y), presses, moves to (x2, y2) and releases there
    WindowClick, // moves to (x, y) of the client area, presses and releases on what lies there
    Button,      // a click on button `number` of the panel's array `array`
    ButtonAway,  // presses button `number` of `array` and releases at (x2, y2) of the window
    Key,         // presses and releases the Qt key `key`
    Digit,       // types the digit `key`, '0'..'9'
    OptionDigit, // types an option of the cursor cell, `key`, as a player who plays on
    RightDigits, // types `number` digits, each the cursor cell's number in a solution of the grid
                 // as it is then (rightDigit), as a player who knows the answer
    MenuItem,    // chooses item `number` of the menu bar (menuItemOf), when it is enabled
};


struct MonkeyEvent
{
    MonkeyAction action = MonkeyAction::BoardMove;
    int x = 0;
    int y = 0;
    int x2 = 0;
    int y2 = 0;
    int button = 0; // 0 left, 1 right, 2 middle
    Panel array = Panel::Menu;
    int number = 0;
    int key = 0;
    std::uint64_t choice = 0; // what follows: dialog answers, how a search ends, noise
};

// Events in the proportions a busy hand makes them: mostly clicks on the board and the panel,
// keys and digits; board points fall mostly on options, sign places and cells of the board as
// it is, and some digits are options of the cursor cell or its number in a solution, so that
// puzzles also get solved.
class MonkeyStream
{
public:
    explicit MonkeyStream(std::uint64_t seed) : dice_(seed) { }

    MonkeyEvent next(const Game& g);

private:
    Dice dice_;
};

std::string describe(const MonkeyEvent& event);

// The menu bar's item that a MenuItem event chooses: those that change the grid or read and
// write files (not printing, the help boxes or Quit).
MenuCommand menuItemOf(int number);

// The cursor cell's number in the first solution of the grid, as GO finds it; when none is found
// quickly, a number drawn from `dice`.
char rightDigit(const Game& g, Dice& dice);
