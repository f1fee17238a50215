#pragma once
// A graphic control whose painting and mouse handling belong to its owner.

#include "platform/graphic_control.h"

#include <functional>

class PaintBox : public GraphicControl
{
    Q_OBJECT

public:
    using GraphicControl::GraphicControl;

    std::function<void()> OnPaint; // draws the whole box on canvas(); nothing erases first
    std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseDown;
    std::function<void(TShiftState, int x, int y)> OnMouseMove;
    std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseUp;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
};
