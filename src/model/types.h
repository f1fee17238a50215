#pragma once
// The puzzle's data types. Plain C++: nothing here may include Qt.

#include <cstdint>

// A set of numbers: bit n stands for number n (1..9); bit 0 alone marks an empty cell's nr.
using TMask = std::uint16_t;

inline constexpr int MaxGameSize = 9;
inline constexpr int MinGameSize = 4;

enum TOrigin : std::uint8_t { ogGiven = 0, ogPlayer = 1, ogSolver = 2 };
enum TSign : std::uint8_t { sgNone = 0, sgLess = 1, sgGreater = 2 };
enum TGameMode : std::uint8_t { gmNew = 0, gmPlay = 1, gmComp = 2 };

// One grid cell. hsign relates it to its right neighbour, vsign to the cell below;
// sgLess means this cell holds the smaller number.
struct TCell
{
    TMask nr = 0;            // 1 = empty, {n} = number n
    std::uint8_t origin = 0; // TOrigin
    TMask options = 0;       // candidates of an empty cell; empty for a filled one
    std::uint8_t hsign = 0;  // TSign
    std::uint8_t vsign = 0;  // TSign
};

// One finding of a deduction rule for one cell; row and col are 0 when the entry is unused.
struct THint
{
    std::uint8_t row = 0;
    std::uint8_t col = 0;
    TMask setmask = 0; // options that make up the found set (shown lime)
    TMask delmask = 0; // options to delete (shown red)
};

inline constexpr int MaxBackups = 10;

// One saved play state: the player's numbers and the options of the player's empty cells.
struct TBackup
{
    std::uint16_t firstmove = 0;  // col << 12 | row << 8 | number of the first move after saving
    std::uint16_t cells[82] = {}; // index (row - 1) * gamesize + col; kind in bits 12..15
};

enum THitKind : std::uint8_t {
    hkNone = 0,
    hkOption = 1,
    hkSign = 2,
    hkNumberCell = 3,
    hkEmptyCell = 4
};

// The board element under a board point.
struct TBoardHit
{
    std::uint8_t kind = hkNone;
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    std::uint8_t nr = 0; // the option for hkOption; 1 right / 2 below for hkSign

    friend bool operator==(const TBoardHit&, const TBoardHit&) = default;
};
