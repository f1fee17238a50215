#pragma once
// How messages name rows and cells: rows by letter from A, columns by digit from 1.

#include <string>

// "A" for row 1; row in 1..9.
inline char rowLetter(int row) { return static_cast<char>('A' + row - 1); }

// The row letter and the column digit: "C4" for row 3, column 4.
inline std::string cellName(int col, int row)
{
    return {rowLetter(row), static_cast<char>('0' + col)};
}
