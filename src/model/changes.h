#pragma once
// What the actions of the model changed, beside the new state in the game value: the message
// line's new text, the parts of the board that changed, in the order they changed, and trace
// lines. Whoever shows the game takes them after every action and follows them; the model never
// paints and never presses a button.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class BoardPart : std::uint8_t {
    Grid,      // frames, signs and, in mode new, the sign places; every number area is blank
    AllCells,  // every cell's number area: its number, or its options when they are shown
    Cell,      // one cell's number area: cleared, with its options
    Signs,     // the two sign places right of and below one cell, framed red in mode new
    HintMarks, // the pending finding's marks over the options
    TeacherMarks, // the teacher's marks: an explained step, mistakes, open cells
    Cursor,    // the cursor moved to (col, row), or went away (row 0)
};

struct BoardChange
{
    BoardPart part;
    std::uint8_t col = 0;
    std::uint8_t row = 0;

    friend bool operator==(const BoardChange&, const BoardChange&) = default;
};

struct Changes
{
    std::optional<std::string> message; // replaces the message line (UTF-8)
    std::vector<BoardChange> board;
    std::vector<std::string> trace; // lines for the debug log

    void say(std::string text) { message = std::move(text); }
    void changed(BoardPart part, int col = 0, int row = 0)
    {
        board.push_back({part, static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)});
    }
    void note(std::string line) { trace.push_back(std::move(line)); }
};
