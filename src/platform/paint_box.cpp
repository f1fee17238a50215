/*
 * Passes painting and mouse input to the owner's callbacks; an unset one is skipped, since calling
 * an empty std::function throws.
 */
#include "platform/paint_box.h"

void PaintBox::paint()
{
    // The base class's fill is not run, so without onPaint the surface stays as it was.
    if (onPaint)
        onPaint();
}

void PaintBox::mouseDown(MouseButton button, ShiftState shift, int x, int y)
{
    if (onMouseDown)
        onMouseDown(button, shift, x, y);
}

void PaintBox::mouseMove(ShiftState shift, int x, int y)
{
    if (onMouseMove)
        onMouseMove(shift, x, y);
}

void PaintBox::mouseUp(MouseButton button, ShiftState shift, int x, int y)
{
    if (onMouseUp)
        onMouseUp(button, shift, x, y);
}
