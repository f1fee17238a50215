#pragma once
// A ribbed drum seen edge-on: a framed bar with notches that crowd together towards both ends.
// Dragging along the bar turns it; the turn is counted in steps (position 0..maximum), and a
// change of step under the mouse is reported through onChange. Setting a property from code
// redraws at once and reports nothing.

#include "platform/bitmap.h"
#include "platform/graphic_control.h"

#include <cstdint>
#include <functional>
#include <memory>

enum Torientation : std::uint8_t { orHorizontal = 0, orVertical = 1 };

class TKor7RotationBtn;

using TRotationChange = std::function<void(TKor7RotationBtn* sender, std::uint8_t position)>;
using TonButtonPaint = std::function<void(TKor7RotationBtn* sender)>;
using TRotationNotify = std::function<void(TKor7RotationBtn* sender)>;

class TKor7RotationBtn : public GraphicControl
{
public:
    // 30 x 120, vertical, position 0 of 10, ten mouse pixels a step.
    explicit TKor7RotationBtn(QWidget* parent);
    ~TKor7RotationBtn() override;

    TRotationNotify OnEnter;
    TRotationNotify OnLeave;
    TRotationChange onChange;     // position changed by a drag; position is already set
    TonButtonPaint onButtonPaint; // the picture is complete in drumbitmap, not yet shown

    // Properties; every setter redraws at once through PaintDrum.
    Torientation orientation() const { return orientation_; }
    // Swaps width and height first when the bar would run across the turning direction.
    void SetOrientation(Torientation value);
    TColor bordercolor1() const { return bordercolor1_; }
    void SetBordercolor1(TColor value);
    TColor bordercolor2() const { return bordercolor2_; }
    void SetBordercolor2(TColor value);
    TColor BGcolor() const { return bgcolor_; }
    void SetBGcolor(TColor value);
    std::uint8_t borderwidth() const { return borderwidth_; }
    void SetBorderwidth(std::uint8_t value); // 0 unless below half the width
    std::uint8_t notchwidth() const { return notchwidth_; }
    void SetNotchwidth(std::uint8_t value);
    std::uint8_t notchSpacing() const { return notchSpacing_; }
    void SetNotchSpacing(std::uint8_t value);
    TColor notchColor() const { return notchColor_; }
    void SetNotchColor(TColor value);
    // The drum's step; not limited by maximum until the next drag.
    std::uint8_t position() const { return position_; }
    void SetPosition(std::uint8_t value);
    std::uint8_t maximum() const { return maximum_; }
    void SetMaximum(std::uint8_t value); // lowers position to it, without onChange
    std::uint8_t pixelratio() const { return pixelratio_; }
    void SetPixelratio(std::uint8_t value); // mouse pixels a step; 0 counts as 1

    // The turn in pixels: position x pixelratio after a setter, 0..pixelmax while dragging.
    int pixelpos() const { return pixelpos_; }
    int pixelmax() const { return pixelmax_; }
    bool tracking() const { return tracking_; }
    // The off-screen picture; null before the first PaintDrum.
    const Bitmap* drumbitmap() const { return drumbitmap_.get(); }

    // Draws the picture in drumbitmap, calls onButtonPaint and copies it onto the control.
    void PaintDrum();

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    std::unique_ptr<Bitmap> drumbitmap_;
    bool tracking_ = false;
    int lastX_ = 0;
    int lastY_ = 0;
    Torientation orientation_ = orVertical;
    std::uint8_t borderwidth_ = 2;
    TColor bordercolor1_ = 0x404040;
    TColor bordercolor2_ = 0x808080;
    TColor bgcolor_ = 0xC0C0C0;
    TColor notchColor_ = 0x000000;
    std::uint8_t notchwidth_ = 5;
    std::uint8_t notchSpacing_ = 5;
    std::uint8_t pixelratio_ = 10;
    // int, so that no product of two bytes wraps.
    int pixelpos_ = 0;
    int pixelmax_ = 109;
    std::uint8_t position_ = 0;
    std::uint8_t maximum_ = 10;
};
