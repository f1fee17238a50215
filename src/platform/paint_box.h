#pragma once
// A graphic control whose painting and mouse handling belong to its owner.

#include "platform/graphic_control.h"

#include <functional>

class PaintBox : public GraphicControl
{
    Q_OBJECT

public:
    using GraphicControl::GraphicControl;

    std::function<void()> onPaint; // draws the whole box on canvas(); nothing erases first
    std::function<void(MouseButton, ShiftState, int x, int y)> onMouseDown;
    std::function<void(ShiftState, int x, int y)> onMouseMove;
    std::function<void(MouseButton, ShiftState, int x, int y)> onMouseUp;

protected:
    void paint() override;
    void mouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void mouseMove(ShiftState shift, int x, int y) override;
    void mouseUp(MouseButton button, ShiftState shift, int x, int y) override;
};
