#pragma once
// The monkey at work: a real main window on the offscreen platform, driven through its widgets
// by the events of a seeded stream, and checked after every event: the game's invariants
// (grid_invariants.h), and the panels as the mode leaves them.

#include "monkey_events.h"
#include "monkey_files.h"

#include "model/game.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MainWindow;

struct MonkeyFailure
{
    std::size_t event = 0; // counted from 0
    std::string what;
};

class MonkeyRun
{
public:
    explicit MonkeyRun(std::uint64_t seed);
    ~MonkeyRun();

    // Runs the next `count` events; the first that leaves something broken, or nothing.
    std::optional<MonkeyFailure> run(std::size_t count);

    // The last events, each with what it led to, oldest first.
    const std::deque<std::string>& recent() const { return recent_; }
    // How often each outcome came up: loads, damaged files taken, searches, sizes, ...
    const std::map<std::string, long>& figures() const { return figures_; }

private:
    void apply(const MonkeyEvent& event, Dice& dice);
    void driveSearch(Dice& dice);
    void tally(const std::string& what) { ++figures_[what]; }
    std::string brokenWindow() const;
    void note(const std::string& text);

    MonkeyFiles files_;
    std::unique_ptr<MainWindow> form_;
    MonkeyStream stream_;
    std::size_t next_ = 0;
    static const Game* topReplacedGame(const Game& g);
    bool kept_ = true;                         // the bookkeeping is the program's own
    bool damagedHistory_ = false;              // undo may bring a damaged file's grid back
    // Whether each whole game that undo and redo can bring back was the program's own.
    std::map<const Game*, bool> keptGames_;
    Dice* dialogDice_ = nullptr;               // the current event's choices
    std::optional<DialogAnswerKind> answered_; // by the current event's dialog
    std::string note_;                         // what the current event led to
    std::vector<Puzzle> saved_ = std::vector<Puzzle>(MaxBackups + 1); // each level as saved
    std::deque<std::string> recent_;
    std::map<std::string, long> figures_;
};
