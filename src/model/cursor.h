#pragma once
// The board cursor: the cell that typed digits go to. cursorrow 0 means no cursor.

#include <cstdint>

inline constexpr std::uint32_t CursorColour = 0x00A0F0; // amber, 0x00BBGGRR
inline constexpr std::uint32_t EraseColour = 0xFFFFFF;

void ShowCursor();                 // draws the band when a cursor exists
void HideCursor();                 // erases the band and removes the cursor
void MoveCursor(int col, int row); // col, row in 1..gamesize
