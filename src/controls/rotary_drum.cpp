#include "controls/rotary_drum.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Distance along the drum's surface from its top (or left) end to the row (or column) that
// lies d pixels before the middle of a drum of radius r: r x arccos(d / r), rounded to the
// nearest pixel, halves to even.
int SurfaceDistance(int r, int d)
{
    double angle = std::numbers::pi / 2;
    if (d != 0) {
        angle = std::atan(std::sqrt(std::max(0.0, double(r) * r - double(d) * d)) / d);
        if (d < 0)
            angle += std::numbers::pi;
    }
    return int(std::nearbyint(r * angle));
}

} // namespace

TKor7RotationBtn::TKor7RotationBtn(QWidget* parent) : GraphicControl(parent)
{
    SetBounds(0, 0, 30, 120);
}

TKor7RotationBtn::~TKor7RotationBtn() = default;

void TKor7RotationBtn::SetOrientation(Torientation value)
{
    const int w = width();
    const int h = height();
    if ((value == orHorizontal && w < h) || (value == orVertical && w > h))
        SetBounds(x(), y(), h, w);
    orientation_ = value;
    PaintDrum();
}

void TKor7RotationBtn::SetBordercolor1(TColor value)
{
    bordercolor1_ = value;
    PaintDrum();
}

void TKor7RotationBtn::SetBordercolor2(TColor value)
{
    bordercolor2_ = value;
    PaintDrum();
}

void TKor7RotationBtn::SetBGcolor(TColor value)
{
    bgcolor_ = value;
    PaintDrum();
}

void TKor7RotationBtn::SetBorderwidth(std::uint8_t value)
{
    borderwidth_ = value < width() / 2 ? value : 0;
    PaintDrum();
}

void TKor7RotationBtn::SetNotchwidth(std::uint8_t value)
{
    notchwidth_ = value;
    PaintDrum();
}

void TKor7RotationBtn::SetNotchSpacing(std::uint8_t value)
{
    notchSpacing_ = value;
    PaintDrum();
}

void TKor7RotationBtn::SetNotchColor(TColor value)
{
    notchColor_ = value;
    PaintDrum();
}

void TKor7RotationBtn::SetPosition(std::uint8_t value)
{
    position_ = value;
    pixelpos_ = value * pixelratio_;
    PaintDrum();
}

void TKor7RotationBtn::SetMaximum(std::uint8_t value)
{
    maximum_ = value;
    if (value < position_) {
        position_ = value;
        pixelpos_ = value * pixelratio_;
    }
    pixelmax_ = (value + 1) * pixelratio_ - 1;
    PaintDrum();
}

// The ratio divides the turn into steps, so it is at least 1.
void TKor7RotationBtn::SetPixelratio(std::uint8_t value)
{
    pixelratio_ = std::max<std::uint8_t>(value, 1);
    pixelpos_ = position_ * pixelratio_;
    pixelmax_ = (maximum_ + 1) * pixelratio_ - 1;
    PaintDrum();
}

void TKor7RotationBtn::PaintDrum()
{
    const int w = width();
    const int h = height();
    if (!drumbitmap_)
        drumbitmap_ = std::make_unique<Bitmap>(pf32bit, w, h);
    else
        drumbitmap_->SetSize(w, h);
    Canvas& c = drumbitmap_->canvas();
    std::optional<Canvas::Batch> batch(std::in_place, c);
    c.Brush = {bgcolor_, bsSolid};
    c.FillRect({0, 0, w, h});

    c.Pen.Width = 1;
    for (int i = 0; i < borderwidth_; ++i) {
        c.Pen.Color = bordercolor1_;
        c.MoveTo(w - 1 - i, i);
        c.LineTo(i, i);
        c.LineTo(i, h - 1 - i);
        c.Pen.Color = bordercolor2_;
        c.LineTo(w - 1 - i, h - 1 - i);
        c.LineTo(w - 1 - i, i);
    }

    // A period of 0 means notches of width 0: none to draw.
    const int b = borderwidth_;
    const int period = notchwidth_ + notchSpacing_;
    c.Pen.Color = notchColor_;
    if (period > 0 && orientation_ == orVertical) {
        const int r = h / 2;
        for (int y = b; y < h - b; ++y) {
            const int t = SurfaceDistance(r, r - y) + pixelpos_;
            if (t % period < notchwidth_) {
                c.MoveTo(b, y);
                c.LineTo(w - b, y);
            }
        }
    } else if (period > 0) {
        // Turning right moves the surface towards the left end.
        const int r = w / 2;
        for (int x = b; x < w - b; ++x) {
            const int t = SurfaceDistance(r, r - x) + (pixelmax_ - pixelpos_);
            if (t % period < notchwidth_) {
                c.MoveTo(x, b);
                c.LineTo(x, h - b);
            }
        }
    }

    if (onButtonPaint)
        onButtonPaint(this);
    batch.reset(); // the drum is finished before it is shown
    canvas().Draw(0, 0, *drumbitmap_);
}

void TKor7RotationBtn::Paint() { PaintDrum(); }

void TKor7RotationBtn::MouseDown(TMouseButton, TShiftState, int x, int y)
{
    tracking_ = true;
    lastX_ = x;
    lastY_ = y;
}

// Moves keep coming while the button is held, also outside the control.
void TKor7RotationBtn::MouseMove(TShiftState, int x, int y)
{
    if (!tracking_)
        return;
    const int dx = x - lastX_;
    const int dy = y - lastY_;
    lastX_ = x;
    lastY_ = y;
    // Up and right turn the drum forwards.
    pixelpos_ =
            std::clamp(orientation_ == orVertical ? pixelpos_ - dy : pixelpos_ + dx, 0, pixelmax_);
    const int step = pixelpos_ / pixelratio_;
    if (step != position_) {
        position_ = std::uint8_t(step);
        if (onChange)
            onChange(this, position_);
    }
    // The notches follow every pixel, also within a step.
    PaintDrum();
}

void TKor7RotationBtn::MouseUp(TMouseButton, TShiftState, int, int) { tracking_ = false; }

void TKor7RotationBtn::MouseEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TKor7RotationBtn::MouseLeave()
{
    if (OnLeave)
        OnLeave(this);
}
