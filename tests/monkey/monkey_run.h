#pragma once
// The monkey at work: a real main window on the offscreen platform, driven through its widgets
// by the events of a seeded stream, and checked after every event: the game's invariants
// (grid_invariants.h), and the panels as the mode leaves them.

#include "monkey_events.h"
#include "monkey_files.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

class TForm1;

struct TMonkeyFailure
{
    std::size_t event = 0; // counted from 0
    std::string what;
};

class TMonkeyRun
{
public:
    explicit TMonkeyRun(std::uint64_t seed);
    ~TMonkeyRun();

    // Runs the next `count` events; the first that leaves something broken, or nothing.
    std::optional<TMonkeyFailure> Run(std::size_t count);

    // The last events, each with what it led to, oldest first.
    const std::deque<std::string>& Recent() const { return recent_; }
    // How often each outcome came up: loads, damaged files taken, searches, sizes, ...
    const std::map<std::string, long>& Figures() const { return figures_; }

private:
    void Apply(const TMonkeyEvent& event, TDice& dice);
    void DriveSearch(TDice& dice);
    void Count(const std::string& what) { ++figures_[what]; }
    std::string BrokenWindow() const;
    void Note(const std::string& text);

    TMonkeyFiles files_;
    std::unique_ptr<TForm1> form_;
    TMonkeyStream stream_;
    std::size_t next_ = 0;
    bool kept_ = true;                      // the bookkeeping is the program's own
    bool damagedHistory_ = false;           // undo may bring a damaged file's grid back
    TDice* dialogDice_ = nullptr;           // the current event's choices
    std::optional<TDialogAnswer> answered_; // by the current event's dialog
    std::string note_;                      // what the current event led to
    std::deque<std::string> recent_;
    std::map<std::string, long> figures_;
};
