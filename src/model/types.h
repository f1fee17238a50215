#pragma once
// The puzzle's data types. Plain C++: nothing here may include Qt.

#include <cstdint>

// A set of numbers: bit n stands for number n (1..9). Bit 0 is never a number.
using NumberSet = std::uint16_t;

// The `number` of a cell that holds none: bit 0 alone.
inline constexpr NumberSet NoNumber = 1;

inline constexpr int MaxGameSize = 9;
inline constexpr int MinGameSize = 4;

// The values are those of the puzzle file's fields.
enum class Origin : std::uint8_t { Given = 0, Player = 1, Solver = 2 };
enum class Sign : std::uint8_t { None = 0, Less = 1, Greater = 2 };
enum class GameMode : std::uint8_t { New = 0, Play = 1, Comp = 2 };

// One grid cell. rightSign relates it to its right neighbour, belowSign to the cell below;
// Sign::Less means this cell holds the smaller number.
struct Cell
{
    NumberSet number = 0; // {n} for number n, NoNumber when empty
    Origin origin = Origin::Given;
    NumberSet options = 0; // candidates of an empty cell; empty for a filled one
    Sign rightSign = Sign::None;
    Sign belowSign = Sign::None;

    bool isEmpty() const { return number == NoNumber; }
    bool holdsNumber() const { return number > NoNumber; }
};

// One finding of a deduction rule for one cell; row and col are 0 when the entry is unused.
struct HintEntry
{
    std::uint8_t row = 0;
    std::uint8_t col = 0;
    NumberSet found = 0;   // options that make up the found set (shown lime)
    NumberSet removed = 0; // options to delete (shown red)
};

enum class HitKind : std::uint8_t { None, Option, RightSign, BelowSign, NumberCell, EmptyCell };

// The board element under a board point.
struct BoardHit
{
    HitKind kind = HitKind::None;
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    std::uint8_t option = 0; // the option under the point, for HitKind::Option

    friend bool operator==(const BoardHit&, const BoardHit&) = default;
};
