#include "model/cursor.h"

#include "model/game_view.h"
#include "model/state.h"

void ShowCursor()
{
    if (cursorrow > 0)
        View().DrawCursorFrame(CursorColour);
}

void HideCursor()
{
    if (cursorrow > 0) {
        View().DrawCursorFrame(EraseColour);
        cursorrow = 0;
        cursorcol = 0;
    }
}

void MoveCursor(int col, int row)
{
    if (col != cursorcol || row != cursorrow)
        HideCursor();
    cursorrow = static_cast<std::uint8_t>(row);
    cursorcol = static_cast<std::uint8_t>(col);
    View().DrawCursorFrame(CursorColour);
}
