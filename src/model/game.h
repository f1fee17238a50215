#pragma once
// A puzzle in play, as a value: the puzzle and the rest of what playing it keeps, each part by
// name. The window owns one; the generator, the command line and the tests make as many as they
// like. What the last actions changed waits in `changes` until whoever shows the game takes it.

#include "model/changes.h"
#include "model/puzzle.h"
#include "model/solution_search.h"
#include "model/teacher_marks.h"
#include "model/undo_history.h"

#include <optional>
#include <string>
#include <utility>

// How the puzzle is being played: the mode, the options flag and the board cursor.
struct PlayState
{
    GameMode mode = GameMode::New;
    bool optionsOk = false;     // verdict of the last checkOptions
    bool showOptions = false;   // the options are shown on the board
    std::uint8_t cursorCol = 0; // board cursor; cursorRow 0 = no cursor
    std::uint8_t cursorRow = 0;
};

// The rule whose finding is pending: the result of the rule that found it.
enum class HintRule : std::uint8_t {
    None,
    RowCompare,    // sign to the right neighbour
    ColumnCompare, // sign to the cell below
    RowBetween,    // smaller or larger than both row neighbours
    ColumnBetween, // the same with the cells above and below
    RowSubset,
    ColumnSubset,
};

// What the deduction rules report: entries 1..9, and the subset enumerator's selection.
struct HintList
{
    HintEntry entries[MaxGameSize + 1] = {};
    NumberSet combination = 0; // selected positions 1..size of the current line
};

// The hint pass between two presses.
struct HintPass
{
    HintList list;
    HintRule pending = HintRule::None;
    std::uint8_t count = 0; // findings shown, stops at 255
};

enum class SolveStatus : std::uint8_t { Idle, SolutionShown, Exhausted };

// The computer's search in mode comp.
struct SolverState
{
    SolveStatus status = SolveStatus::Idle;
    std::uint8_t col = 0; // where the row-by-row search stands
    std::uint8_t row = 0;
    std::uint8_t solutionCount = 0; // stops at 200
    // The search behind "GO", from its first press until the computer's solution is taken back;
    // it keeps its place between presses, also when a press was stopped.
    std::optional<SolutionSearch> search;
};

inline constexpr int MaxBackups = 10;

// One saved play state: the player's numbers and the options of the player's empty cells.
struct BackupState
{
    std::uint16_t firstMove = 0;  // the first move after saving, packed (model/backup.h)
    std::uint16_t cells[82] = {}; // index (row - 1) * size + col; kind in bits 12..15
};

// The player's saved states in mode play.
struct BackupStack
{
    std::uint8_t level = 0;                  // states on the stack, 0..10
    BackupState states[MaxBackups + 1] = {}; // entries 1..10
};

// Where the puzzle came from, for the caption's "*", Save, and a collection's next puzzle.
struct PuzzleSource
{
    std::string file;     // the file it was opened from or last saved to; empty for none
    std::string savePath; // the .futo file that Save writes to without asking; empty: Save asks
    // The grid as the file holds it: the game has unsaved changes while its grid differs.
    std::optional<Puzzle> asSaved;
    int collectionIndex = 0; // 1..collectionSize for a puzzle of a collection file, else 0
    int collectionSize = 0;
};

// The time the player spent on the puzzle in mode play.
struct PlayClock
{
    std::int64_t playedMs = 0;
    bool stopped = false; // the player solved it: the time is final
};

struct Game
{
    Puzzle puzzle;
    PlayState play;
    HintPass hints;
    SolverState solver;
    BackupStack backups;
    UndoHistory history; // of the grid's changes in modes new and play, and of replaced games
    // The puzzle's name as the caption shows it ("Kelvaro: name"); none before the first load.
    std::optional<std::string> name;
    PuzzleSource source;
    PlayClock clock;
    TeacherMarks teacher;

    Changes changes;

    // The changes so far, handed over and forgotten.
    Changes takeChanges() { return std::exchange(changes, {}); }
};
