#pragma once
// The monkey at work: a real main window on the offscreen platform, keeping its game in a scratch
// state folder, driven through its widgets by the events of a seeded stream, and checked after
// every input: the game's invariants (grid_invariants.h), the panels as the mode leaves them, and
// the game against the monkey's own record of it (game_record.h): undo gives back exactly the
// game before the step and redo the one after, a reload of the backups the grid saved, a saved
// file the game that was saved, and a restart from the kept game the game that was kept.

#include "game_record.h"
#include "monkey_events.h"
#include "monkey_files.h"

#include "model/game.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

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
    const Game& game() const;
    void startWindow();
    // What an input asked for: undo and redo are told apart from every other input.
    enum class Asked : std::uint8_t { Other, Undo, Redo };
    // Runs one input of an event and follows what it did in the record; what broke, if anything.
    std::string input(const std::function<void()>& act, Asked asked = Asked::Other);
    std::string follow(const SeenGame& prior, std::size_t steps, std::size_t done,
                       const std::string& messageBefore, Asked asked);
    std::string checkSaved(const SeenGame& now) const;
    // Quits as the player does and starts again from the kept game, which must be the game.
    std::string restart();
    std::string apply(const MonkeyEvent& event, Dice& dice);
    void driveSearch(Dice& dice);
    void tally(const std::string& what) { ++figures_[what]; }
    std::string brokenWindow() const;
    std::string brokenPicture() const;
    void note(const std::string& text);

    MonkeyFiles files_;
    std::unique_ptr<MainWindow> form_;
    MonkeyStream stream_;
    std::size_t next_ = 0;
    GameRecord record_;
    SeenGame seen_; // the game as the monkey last saw it
    Dice* dialogDice_ = nullptr;               // the current event's choices
    bool duringSearch_ = false;                // input comes while GO searches
    std::optional<DialogAnswerKind> answered_; // by the current input's dialog
    std::string note_;                         // what the current event led to
    std::deque<std::string> recent_;
    std::map<std::string, long> figures_;
};
