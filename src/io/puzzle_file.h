#pragma once
// Saving, opening and start-up loading of puzzle files, with the player's progress.
// Codes and their messages: io/file_results.h; the format: io/puzzle_image.h.

#include "io/file_results.h"
#include "io/path_dialog.h"
#include "io/puzzle_collection.h"
#include "io/puzzle_image.h"
#include "model/game.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes the game's puzzle to the file chosen in `dialog`: Saved, WriteError or Cancelled.
// `name` is the file's short name once it was written, else empty. The game is not changed; a
// failed write leaves the previous file as it was.
SaveResult savePuzzleFile(const Game& g, PathDialog& dialog, std::string& name);

// Loads the file chosen in `dialog` into the game (see extractPuzzleData), which then has the
// file's short name and the file as its source. `name` is that name once the file was read,
// else empty. Offered in modes new and play only. A file that does not begin as a puzzle file
// does may be one of the puzzle texts (io/puzzle_formats.h): it loads as a freshly entered
// puzzle; a text that is no puzzle gives BadText, with the reader's message in `textError`. A
// text of several puzzles gives Collection, with them in `collection`, and changes nothing.
OpenResult openPuzzleFile(Game& g, PathDialog& dialog, std::string& name,
                          std::string* textError = nullptr,
                          std::vector<CollectedPuzzle>* collection = nullptr);
// The same for the file at `path`, as the command line names it.
OpenResult openPuzzleAt(Game& g, const std::string& path, std::string& name,
                        std::string* textError = nullptr,
                        std::vector<CollectedPuzzle>* collection = nullptr);

// The game's puzzle, just taken from the file at `path`, is shown under `name` and known as
// that file's: Save writes a .futo file back, and the caption marks changes from it.
void cameFromFile(Game& g, const std::string& path, const std::string& name);

// The message line after opening: the reader's message for a text that is no puzzle, else the
// code's text.
std::string openMessage(OpenResult code, const std::string& name, const std::string& textError);

// Makes the image the game's puzzle, in mode play, or refuses it with nothing changed: Loaded,
// WrongId or Damaged.
OpenResult extractPuzzleData(Game& g, const FileImage& image);

// Makes `puzzle` the game's, with `hintCount`, as a loaded file does: its size and cells, free
// sets from its numbers, mode play, the cursor on the board, the whole board drawn again, and
// a history, a clock and no source of its own.
void usePuzzle(Game& g, const Puzzle& puzzle, std::uint8_t hintCount);
