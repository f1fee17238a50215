#pragma once
// What the puzzle file operations report, and the message the menu shows for each code.
// The texts live here, beside the codes, so that they are written once.

#include <cstdint>
#include <string>

// OpenPuzzleFile (and ExtractPuzzleData: ldLoaded, ldWrongID, ldDamaged).
enum TOpenResult : std::uint8_t {
    ldLoaded = 0,
    ldReadError = 1, // cannot be opened or read, or shorter than a puzzle file
    ldNotFound = 2,
    ldWrongID = 3, // the first four bytes are not "ftsk"
    ldCancelled = 4,
    ldDamaged = 5, // contents the program could never have written; nothing was changed
    ldBadText = 6, // a text that is no puzzle; the reader's message says where and why
};

// SavePuzzleFile.
enum TSaveResult : std::uint8_t {
    svSaved = 0,
    svWriteError = 1, // the previous file, if any, is left as it was
    svCancelled = 2,
};

// The message line after OpenPuzzleFile or SavePuzzleFile returned `code` with `name`;
// empty for a code that neither returns.
std::string OpenResultText(std::uint8_t code, const std::string& name);
std::string SaveResultText(std::uint8_t code, const std::string& name);

// The window caption after a puzzle file was loaded or saved under `name`.
std::string PuzzleCaption(const std::string& name);
