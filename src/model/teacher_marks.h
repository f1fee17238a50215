#pragma once
// What the teacher shows on the board for Explain next step and Check, and the step between the
// presses of Explain: plain data the game keeps, so that whoever shows the game paints the marks
// with the rest of the board. The teacher (src/teacher/coach.h) fills it.

#include "model/puzzle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class MarkKind : std::uint8_t {
    Cause,   // a cell the explained step rests on
    Placed,  // the number the step places (in `numbers`)
    Removed, // the options the step takes away (in `numbers`)
    Mistake, // a number, or an option set, that differs from the one solution
    Open,    // a cell where the first two solutions of a setter's puzzle differ
};

struct BoardMark
{
    std::uint8_t col = 0; // 1..size
    std::uint8_t row = 0;
    MarkKind kind = MarkKind::Cause;
    NumberSet numbers = 0;

    friend bool operator==(const BoardMark&, const BoardMark&) = default;
};

// A step of the teacher in the grid's terms.
struct ExplainedStep
{
    std::string where;    // the first press: where to look
    std::string sentence; // the second press: the whole step
    std::string done;     // the third press: what it changed, "C4: added nr.5", "C2 loses 1"
    std::vector<BoardMark> marks; // causes, the placed number and the removals
};

// The one solution of a puzzle's givens and signs, kept while they stay as they are.
struct KnownSolution
{
    Puzzle clues;                   // the givens and signs it belongs to
    std::optional<Puzzle> solution; // none: no solution, or more than one
};

struct TeacherMarks
{
    std::vector<BoardMark> marks;      // on the board now
    std::optional<ExplainedStep> step; // said where to look, waiting for the next press
    bool stepMarked = false;           // ... and marked on the board
    // What the marks and the step were made on: they go when the grid, the mode or the showing
    // of the options changes.
    Puzzle madeOn;
    GameMode madeIn = GameMode::New;
    bool optionsShown = false;
    std::optional<KnownSolution> known;

    bool showsAnything() const { return !marks.empty() || step.has_value(); }
};
