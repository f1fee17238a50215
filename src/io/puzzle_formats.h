#pragma once
// A puzzle in any of its three forms: the .futo file (io/puzzle_image.h), the block text
// (io/block_format.h) and the game ID (io/game_id.h). Readers tell the form by the content.

#include "model/puzzle.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class PuzzleFormat : std::uint8_t { Futo = 0, Block = 1, GameId = 2 };

// The names the command line uses: "futo", "block", "id".
std::string_view formatName(PuzzleFormat format);
std::optional<PuzzleFormat> formatNamed(std::string_view name);
// The format a file name asks for by its extension: ".futo" or ".txt" (block); nothing for
// any other name.
std::optional<PuzzleFormat> formatOfPath(std::string_view path);

struct ReadPuzzle
{
    Puzzle puzzle;
    PuzzleFormat format = PuzzleFormat::Futo;
    std::uint8_t hintCount = 0; // a .futo file's; 0 for a text
    std::string name;           // a block's naming comment; empty for the others
};

// "ftsk" at the start is a .futo file; a text whose first line past blank lines and comments
// holds a ':' is a game ID; anything else is taken for a block.
PuzzleFormat detectFormat(std::string_view bytes);

// Reads a puzzle in the format its content shows. A .futo file gives its cells as stored
// (numbers, options, origins, signs) with free sets from its numbers, and its hint count; a
// text gives a freshly entered puzzle (see readBlock). False with a one-line `error` when the
// bytes are no puzzle; `read` is then as it was.
bool readPuzzle(std::string_view bytes, ReadPuzzle& read, std::string& error);

// More than this is no puzzle text.
inline constexpr std::size_t MaxPuzzleBytes = 64 * 1024;

// Reads a puzzle from the first MaxPuzzleBytes + 1 bytes of a file or a stream: more than
// MaxPuzzleBytes is no puzzle text (a .futo file's tail is not read).
bool readPuzzleStart(std::string_view bytes, ReadPuzzle& read, std::string& error);

// Reads the file at `path` as readPuzzle does, from one descriptor opened without blocking;
// `error` also tells why a file cannot be read. A pipe or a device is read only with `streams`
// (the command line), else refused: a window must not wait on it.
bool readPuzzleFile(const std::string& path, ReadPuzzle& read, std::string& error,
                    bool streams = false);

// Why `format` cannot hold `puzzle`, or nothing when it can. A .futo file holds any puzzle; a
// text holds the givens, and its readers refuse a number twice in a line, which a damaged file
// may bring: "a block cannot hold 3 twice in row B".
std::optional<std::string> unwritableReason(const Puzzle& puzzle, PuzzleFormat format);

// `puzzle` in `format`: the 332 bytes of a .futo file with `hintCount`; a block after the
// comment line naming it when `name` is not empty; a game ID on one line. Texts end in '\n'
// and hold the givens and signs only.
std::string writePuzzle(const Puzzle& puzzle, PuzzleFormat format, std::uint8_t hintCount = 0,
                        std::string_view name = {});
