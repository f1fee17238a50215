#pragma once
// What a player plays, whatever window shows it: the game, its undo history, what each mode
// allows, the teacher's marks, the play clock and where the puzzle came from. A face turns its
// input into commands (session/commands.h), runs them here, and shows the state after each;
// every rule of the game is here, and this is the one place that keeps steps for undo.

#include "generator/rating.h"
#include "session/commands.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The player just solved the puzzle: what the records keep of it.
struct SolveEvent
{
    std::int64_t playedMs = 0;
    std::uint8_t size = 0;
    std::optional<Level> level; // none for a puzzle without exactly one solution
    std::string puzzleKey;      // the game ID of its givens and signs
};

// What a command did, besides the new state.
struct Outcome
{
    std::optional<std::string> message; // the message line's new text
    std::vector<std::string> trace;     // lines for the debug log
    bool newGame = false;               // another game or size: the face draws everything again
    std::optional<SolveEvent> solved;
    // A file held several puzzles: the face lets the player choose one (TakeFromCollection).
    std::optional<std::vector<CollectedPuzzle>> collection;
    std::optional<std::string> fileTaken; // a file opened: for the recent files
    bool searchEnded = false;             // a press of GO is over
};

// What the player may ask for now: by the mode (one table), the history and the collection.
enum class Permission : std::uint8_t {
    ChooseSize,
    Search,       // GO
    Backups,      // save and reload
    TakePuzzles,  // open, import, paste, new puzzles
    SaveAndPrint, // save, print, export PDF
    Explain,
    Undo,
    Redo,
    NextPuzzle,
    PreviousPuzzle,
};

class Session
{
public:
    // Milliseconds from any fixed moment: the play clock's time.
    using TimeSource = std::function<std::int64_t()>;

    // The game of a first start: mode new, size 5, an empty grid, the cursor on A1.
    explicit Session(TimeSource now);

    const Game& game() const { return game_; }

    Outcome run(const Command& command);

    bool allows(Permission permission) const;
    // Whether a press of GO searches on.
    bool searching() const { return searching_; }
    bool checksAsYouGo() const { return checkAsYouGo_; }

    // The face's window is active and shown (not minimised): the clock runs in mode play while it
    // is, until the puzzle is solved. Brings the clock up to now.
    void setShown(bool shown);
    // Brings the time played up to now.
    void tick();
    // "Kelvaro: name", a "*" while the grid differs from its file, and the time played.
    std::string caption() const;

private:
    Outcome finish();
    // Runs `action`, which may change the grid; the change is a step `label` for undo (the change
    // itself tells when `label` is empty).
    template<class Action>
    void step(const std::string& label, Action action);
    // Runs `action`, which replaces the game and says whether it did; a step `label`.
    template<class Action>
    void replace(const std::string& label, Action action);
    void takePuzzle(const Puzzle& puzzle, std::uint8_t hintCount, const std::string& name,
                    const std::string& label);
    void noteSolve(Outcome& outcome);

    struct Dispatch;
    friend struct Dispatch;

    Game game_;
    TimeSource now_;
    std::optional<std::int64_t> clockMark_; // when the running clock was last brought up
    bool shown_ = false;
    bool checkAsYouGo_ = false;
    bool searching_ = false;
    Outcome pending_; // what the command under way found besides the game's changes
};
