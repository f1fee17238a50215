/*
 * Keeps the cursor's two bytes in step: both zero when hidden, both set when moved.
 */
#include "model/cursor.h"

void hideCursor(Game& g)
{
    if (g.play.cursorRow > 0) {
        g.play.cursorRow = 0;
        g.play.cursorCol = 0;
    }
}

void moveCursor(Game& g, int col, int row)
{
    g.play.cursorRow = static_cast<std::uint8_t>(row);
    g.play.cursorCol = static_cast<std::uint8_t>(col);
}
