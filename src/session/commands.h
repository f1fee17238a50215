#pragma once
// What a face asks of the session: every click, key and menu item of a window as a command.
// Plain data, so that a test, the monkey and every face speak the same words.

#include "base/input_codes.h"
#include "generator/rating.h"
#include "io/puzzle_collection.h"
#include "model/game.h"
#include "model/types.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace command {

// A click on the board element that the face found under the mouse.
struct ClickBoard
{
    BoardHit hit;
    MouseButton button = MouseButton::Left;
};
// A key on the board: a classic key code (base/input_codes.h: arrows, Return, Escape ...).
struct PressKey
{
    int key = 0;
};
// A typed character: the digits place numbers at the cursor.
struct TypeChar
{
    char ch = 0;
};

// The classic panel's buttons.
struct ChooseSize
{
    std::uint8_t size = 5;
};
struct ChooseMode
{
    GameMode mode = GameMode::New;
};
struct ShowOptions
{
    bool shown = false;
};
struct RecalcOptions
{ };
struct Hint
{ };
struct SaveBackup
{ };
struct ReloadBackup
{ };
struct Clear
{ };

struct Undo
{ };
struct Redo
{ };

// Puzzles from elsewhere, each a step that Undo takes back.
struct NewPuzzle
{
    std::uint8_t size = 5;
    Level level = Level::Easy;
    std::uint64_t seed = 0;
};
// A file: a puzzle file or a text; a text of several puzzles asks the face to choose one.
struct OpenFile
{
    std::string path;
    std::string label = "load"; // what Undo says it takes back
    bool startUp = false;       // named on the command line: the load keeps its own message
};
// Puzzle `index` (from 0) of the collection in file `path`.
struct TakeFromCollection
{
    std::string path;
    std::vector<CollectedPuzzle> puzzles;
    std::size_t index = 0;
    std::string label = "load";
};
// The next (+1) or previous (-1) puzzle of the collection the game came from.
struct StepInCollection
{
    int by = 1;
};
struct ImportText
{
    std::string path;
};
struct PasteText
{
    std::string text;
};
// The face wrote the puzzle to `path`: the game is known as that file's.
struct Saved
{
    std::string path;
    std::string name;
};

// The teacher.
struct Check
{ };
struct Explain
{ };
struct CheckAsYouGo
{
    bool on = false;
};

// "GO": a press begins a search, which the face runs in slices of `steps` until one says the
// press is over; meanwhile it may ask for the progress so far, or stop the press.
struct BeginSearch
{ };
struct SearchSlice
{
    std::uint64_t steps = 0;
};
struct ShowSearchProgress
{ };
struct StopSearch
{ };

// The game kept from the last run, as it was kept: no step.
struct RestoreGame
{
    Game game;
    std::string welcome;
};
// A game kept apart by another window: a step after the game in play.
struct AdoptGame
{
    Game game;
    std::string label;
};

} // namespace command

using Command = std::variant<command::ClickBoard, command::PressKey, command::TypeChar,
                             command::ChooseSize, command::ChooseMode, command::ShowOptions,
                             command::RecalcOptions, command::Hint, command::SaveBackup,
                             command::ReloadBackup, command::Clear, command::Undo, command::Redo,
                             command::NewPuzzle, command::OpenFile, command::TakeFromCollection,
                             command::StepInCollection, command::ImportText, command::PasteText,
                             command::Saved, command::Check, command::Explain,
                             command::CheckAsYouGo, command::BeginSearch, command::SearchSlice,
                             command::ShowSearchProgress, command::StopSearch,
                             command::RestoreGame, command::AdoptGame>;
