#pragma once
// The teacher at the game in the window: Explain next step, Check and checking as the player
// goes. What they find goes on the board as the game's teacher marks (model/teacher_marks.h) and
// on the message line; a step explained is made as the player's own, undoable move.

#include "model/game.h"

// Explain next step, pressed again and again in mode play: the first press says where to look,
// the second marks the step's cells and says it whole, the third makes it. On the player's
// options when they are shown, else on the candidates of the grid. A grid that already differs
// from the one solution gets its first mistake pointed at instead.
void explainNextStep(Game& g);

// Check: in mode new a setter's verdict, with the cells where two solutions differ marked;
// otherwise every number, and with the options shown every option set, that differs from the one
// solution marked and counted.
void checkGrid(Game& g);

// After every action: marks and a step made on another grid, in another mode or with the options
// shown otherwise go; with `autoCheck`, in mode play, the mistakes are marked as they are made.
void refreshTeacherMarks(Game& g, bool autoCheck);
