#pragma once
// "New puzzle...": the size and the level of a puzzle to make, and its seed when the player
// wants a particular one again. Tests answer it without showing anything.

#include "generator/rating.h"

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

struct TNewPuzzleChoice
{
    std::uint8_t size = 5;
    TLevel level = TLevel::Easy;
    std::optional<std::uint64_t> seed; // nothing: one from the clock
};

// The choice, or nothing when the player cancelled. `last` is offered.
std::optional<TNewPuzzleChoice> AskNewPuzzle(QWidget* parent, const TNewPuzzleChoice& last);

// An answer that stands in for the player; an empty function shows the dialog again.
void SetNewPuzzleTestAnswer(std::function<std::optional<TNewPuzzleChoice>()> answer);
