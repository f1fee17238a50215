#pragma once
// "New puzzle...": the size and the level of a puzzle to make, and its seed when the player
// wants a particular one again. Tests answer it without showing anything.

#include "generator/rating.h"

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

struct NewPuzzleChoice
{
    std::uint8_t size = 5;
    Level level = Level::Easy;
    std::optional<std::uint64_t> seed; // nothing: one from the clock
};

// The choice, or nothing when the player cancelled. `last` is offered.
std::optional<NewPuzzleChoice> askNewPuzzle(QWidget* parent, const NewPuzzleChoice& last);

// An answer that stands in for the player; an empty function shows the dialog again.
void setNewPuzzleTestAnswer(std::function<std::optional<NewPuzzleChoice>()> answer);
