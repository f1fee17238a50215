#pragma once
// Saving, opening and start-up loading of puzzle files, with the player's progress.
// Codes and their messages: io/file_results.h; the format: io/puzzle_image.h.

#include "io/path_dialog.h"
#include "io/puzzle_image.h"
#include "model/game.h"

#include <cstdint>
#include <string>

// Writes the game's puzzle to the file chosen in `dialog`: svSaved, svWriteError or
// svCancelled. `name` is the file's short name once it was written, else empty. The game is
// not changed; a failed write leaves the previous file as it was.
std::uint8_t SavePuzzleFile(const TGame& g, PathDialog& dialog, std::string& name);

// Loads the file chosen in `dialog` into the game (see ExtractPuzzleData): a TOpenResult.
// `name` is the file's short name once the file was read, else empty. Offered in modes new and
// play only. A file that does not begin as a puzzle file does may be one of the puzzle texts
// (io/puzzle_formats.h): it loads as a freshly entered puzzle; a text that is no puzzle gives
// ldBadText, with the reader's message in `textError`.
std::uint8_t OpenPuzzleFile(TGame& g, PathDialog& dialog, std::string& name,
                            std::string* textError = nullptr);

// Makes the image the game's puzzle, in mode play, or refuses it with nothing changed:
// ldLoaded, ldWrongID or ldDamaged.
std::uint8_t ExtractPuzzleData(TGame& g, const TFileBuffer& filebuffer);

// Makes `puzzle` the game's, with `hintcount`, as a loaded file does: its size and cells, free
// sets from its numbers, mode play.
void UsePuzzle(TGame& g, const TPuzzle& puzzle, std::uint8_t hintcount);

// The start-up load of the file named on the command line: a .futo file, a block text or a
// game ID (io/puzzle_formats.h). On success the window is repainted and its caption names the
// file; a file that cannot be loaded is passed over in silence.
void LoadPuzzleFile(TGame& g, const std::string& fileName);
