#pragma once
// What the puzzle file operations report, and the message the menu shows for each code.
// The texts live here, beside the codes, so that they are written once.

#include <cstdint>
#include <string>

// openPuzzleFile (and extractPuzzleData: OpenResult::Loaded, OpenResult::WrongId,
// OpenResult::Damaged).
enum class OpenResult : std::uint8_t {
    Loaded = 0,
    ReadError = 1, // cannot be opened or read, or shorter than a puzzle file
    NotFound = 2,
    WrongId = 3, // the first four bytes are not "ftsk"
    Cancelled = 4,
    Damaged = 5,    // contents the program could never have written; nothing was changed
    BadText = 6,    // a text that is no puzzle; the reader's message says where and why
    Collection = 7, // a text holding several puzzles, to choose from; nothing was changed
};

// savePuzzleFile.
enum class SaveResult : std::uint8_t {
    Saved = 0,
    WriteError = 1, // the previous file, if any, is left as it was
    Cancelled = 2,
};

// The message line after openPuzzleFile or savePuzzleFile returned `code` with `name`;
// empty for a code that neither returns.
std::string openResultText(OpenResult code, const std::string& name);
std::string saveResultText(SaveResult code, const std::string& name);

// The window caption after a puzzle file was loaded or saved under `name`.
std::string puzzleCaption(const std::string& name);
