#pragma once
// The teacher at the player's grid, for the window's Explain next step and Check: where the
// player's numbers and options leave the solution, the next step from where the player is, and
// what a puzzle setter's givens and signs come to.

#include "teacher/step.h"

#include <optional>
#include <string>
#include <vector>

struct GridCell
{
    std::uint8_t col = 0; // 1..size
    std::uint8_t row = 0;

    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Against the one solution: every number the player placed that differs from it, and, when the
// options are shown, every empty cell whose options lack the solution's number. Reading order.
struct Mistakes
{
    std::vector<GridCell> numbers;
    std::vector<GridCell> options;

    bool any() const { return !numbers.empty() || !options.empty(); }
};
Mistakes findMistakes(const Puzzle& current, const Puzzle& solution, bool optionsShown);

// "2 numbers and 1 option set differ from the solution", or "no mistakes".
std::string mistakesText(const Mistakes& mistakes);

// The first mistake in words: "C4 holds 5, the solution has 3 there", "the options of C4 lack 3".
std::string firstMistakeText(const Mistakes& mistakes, const Puzzle& current,
                             const Puzzle& solution);

// The next step from the player's grid: the player's options when shown, else the candidates
// its numbers leave. Nothing when the grid is full or no technique goes on.
std::optional<Step> nextStepOf(const Puzzle& current, bool optionsShown);

// A puzzle setter's givens and signs: one solution, none (with the first contradiction the
// teacher meets), or more than one (with the cells where the first two solutions differ).
struct SetterVerdict
{
    enum class Kind : std::uint8_t { One, None, Several };
    Kind kind = Kind::One;
    std::string text; // "one solution", "no solution: ...", "more than one solution"
    std::vector<GridCell> differing;
};
SetterVerdict judgeSetter(const Puzzle& puzzle);
// The verdict in words, naming the first cells where two solutions differ.
std::string verdictText(const SetterVerdict& verdict);

// The mistakes counted, and the first one named: "1 number differs from the solution; the first:
// C4 holds 5, the solution has 3 there", or "no mistakes".
std::string mistakesReport(const Mistakes& mistakes, const Puzzle& current,
                           const Puzzle& solution);

inline constexpr char NoSingleSolution[] = "no single solution to check against";

// The one solution of the givens and signs, if there is exactly one.
std::optional<Puzzle> onlySolution(const Puzzle& puzzle);
