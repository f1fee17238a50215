#include "model/cursor.h"

#include "model/game_view.h"

void ShowCursor(TGame& g)
{
    if (g.cursorrow > 0)
        g.View().ShowCursorFrame();
}

void HideCursor(TGame& g)
{
    if (g.cursorrow > 0) {
        g.View().EraseCursorFrame();
        g.cursorrow = 0;
        g.cursorcol = 0;
    }
}

void MoveCursor(TGame& g, int col, int row)
{
    if (col != g.cursorcol || row != g.cursorrow)
        HideCursor(g);
    g.cursorrow = static_cast<std::uint8_t>(row);
    g.cursorcol = static_cast<std::uint8_t>(col);
    g.View().ShowCursorFrame();
}
