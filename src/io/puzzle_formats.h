#pragma once
// A puzzle in any of its three forms: the .futo file (io/puzzle_image.h), the block text
// (io/block_format.h) and the game ID (io/game_id.h). Readers tell the form by the content.

#include "model/puzzle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum TPuzzleFormat : std::uint8_t { pfFuto = 0, pfBlock = 1, pfGameID = 2 };

// The names the command line uses: "futo", "block", "id".
std::string_view FormatName(TPuzzleFormat format);
std::optional<TPuzzleFormat> FormatNamed(std::string_view name);
// The format a file name asks for by its extension: ".futo" or ".txt" (block); nothing for
// any other name.
std::optional<TPuzzleFormat> FormatOfPath(std::string_view path);

struct TReadPuzzle
{
    TPuzzle puzzle;
    TPuzzleFormat format = pfFuto;
    std::uint8_t hintcount = 0; // a .futo file's; 0 for a text
    std::string name;           // a block's naming comment; empty for the others
};

// "ftsk" at the start is a .futo file; a text whose first line past blank lines and comments
// holds a ':' is a game ID; anything else is taken for a block.
TPuzzleFormat DetectFormat(std::string_view bytes);

// Reads a puzzle in the format its content shows. A .futo file gives its cells as stored
// (numbers, options, origins, signs) with free sets from its numbers, and its hint count; a
// text gives a freshly entered puzzle (see ReadBlock). False with a one-line `error` when the
// bytes are no puzzle; `read` is then as it was.
bool ReadPuzzle(std::string_view bytes, TReadPuzzle& read, std::string& error);

// Reads the file at `path` as ReadPuzzle does; `error` also tells why a file cannot be read.
// Only the first 64 KiB are read: more than that is no puzzle text.
bool ReadPuzzleFile(const std::string& path, TReadPuzzle& read, std::string& error);

// Why `format` cannot hold `puzzle`, or nothing when it can. A .futo file holds any puzzle; a
// text holds the givens, and its readers refuse a number twice in a line, which a damaged file
// may bring: "a block cannot hold 3 twice in row B".
std::optional<std::string> UnwritableReason(const TPuzzle& puzzle, TPuzzleFormat format);

// `puzzle` in `format`: the 332 bytes of a .futo file with `hintcount`; a block after the
// comment line naming it when `name` is not empty; a game ID on one line. Texts end in '\n'
// and hold the givens and signs only.
std::string WritePuzzle(const TPuzzle& puzzle, TPuzzleFormat format, std::uint8_t hintcount = 0,
                        std::string_view name = {});
