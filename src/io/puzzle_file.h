#pragma once
// Saving, opening and start-up loading of puzzle files, with the player's progress.
// Codes and their messages: io/file_results.h; the format: io/puzzle_image.h.

#include "io/file_results.h"
#include "io/path_dialog.h"
#include "io/puzzle_image.h"
#include "model/game.h"

#include <cstdint>
#include <string>

// Writes the game's puzzle to the file chosen in `dialog`: Saved, WriteError or Cancelled.
// `name` is the file's short name once it was written, else empty. The game is not changed; a
// failed write leaves the previous file as it was.
SaveResult savePuzzleFile(const Game& g, PathDialog& dialog, std::string& name);

// Loads the file chosen in `dialog` into the game (see extractPuzzleData), which then has the
// file's short name. `name` is that name once the file was read, else empty. Offered in modes
// new and play only. A file that does not begin as a puzzle file does may be one of the puzzle
// texts (io/puzzle_formats.h): it loads as a freshly entered puzzle; a text that is no puzzle
// gives BadText, with the reader's message in `textError`.
OpenResult openPuzzleFile(Game& g, PathDialog& dialog, std::string& name,
                          std::string* textError = nullptr);

// Makes the image the game's puzzle, in mode play, or refuses it with nothing changed: Loaded,
// WrongId or Damaged.
OpenResult extractPuzzleData(Game& g, const FileImage& image);

// Makes `puzzle` the game's, with `hintCount`, as a loaded file does: its size and cells, free
// sets from its numbers, mode play, the cursor on the board, the whole board drawn again, and
// a history of its own.
void usePuzzle(Game& g, const Puzzle& puzzle, std::uint8_t hintCount);

// The start-up load of the file named on the command line: a .futo file, a block text or a
// game ID (io/puzzle_formats.h). On success the game has the file's short name; a file that
// cannot be loaded is passed over in silence.
void loadPuzzleFile(Game& g, const std::string& fileName);
