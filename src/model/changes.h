#pragma once
// What the actions of the model said, beside the new state in the game value: the message line's
// new text and trace lines. Whoever shows the game takes them after every action; the board is
// drawn from the state, and the model never paints and never presses a button.

#include <optional>
#include <string>
#include <vector>

struct Changes
{
    std::optional<std::string> message; // replaces the message line (UTF-8)
    std::vector<std::string> trace;     // lines for the debug log

    void say(std::string text) { message = std::move(text); }
    void note(std::string line) { trace.push_back(std::move(line)); }
};
