#include "controls/rotary_drum.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Distance along the drum's surface from its top (or left) end to the row (or column) that
// lies d pixels before the middle of a drum of radius r: r x arccos(d / r), rounded to the
// nearest pixel, halves to even.
int surfaceDistance(int r, int d)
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

RotaryDrum::RotaryDrum(QWidget* parent) : GraphicControl(parent) { setBounds(0, 0, 30, 120); }

RotaryDrum::~RotaryDrum() = default;

void RotaryDrum::setOrientation(Orientation value)
{
    const int w = bounds().width();
    const int h = bounds().height();
    if ((value == Orientation::Horizontal && w < h) || (value == Orientation::Vertical && w > h))
        setBounds(bounds().x(), bounds().y(), h, w);
    orientation_ = value;
    paintDrum();
}

void RotaryDrum::setTopLeftBorderColour(Colour value)
{
    topLeftBorderColour_ = value;
    paintDrum();
}

void RotaryDrum::setBottomRightBorderColour(Colour value)
{
    bottomRightBorderColour_ = value;
    paintDrum();
}

void RotaryDrum::setBackgroundColour(Colour value)
{
    backgroundColour_ = value;
    paintDrum();
}

void RotaryDrum::setBorderWidth(std::uint8_t value)
{
    borderWidth_ = value < bounds().width() / 2 ? value : 0;
    paintDrum();
}

void RotaryDrum::setNotchWidth(std::uint8_t value)
{
    notchWidth_ = value;
    paintDrum();
}

void RotaryDrum::setNotchSpacing(std::uint8_t value)
{
    notchSpacing_ = value;
    paintDrum();
}

void RotaryDrum::setNotchColour(Colour value)
{
    notchColour_ = value;
    paintDrum();
}

void RotaryDrum::setPosition(std::uint8_t value)
{
    position_ = value;
    turnPixels_ = value * pixelsPerStep_;
    paintDrum();
}

void RotaryDrum::setMaximum(std::uint8_t value)
{
    maximum_ = value;
    if (value < position_) {
        position_ = value;
        turnPixels_ = value * pixelsPerStep_;
    }
    maxTurnPixels_ = (value + 1) * pixelsPerStep_ - 1;
    paintDrum();
}

// The ratio divides the turn into steps, so it is at least 1.
void RotaryDrum::setPixelsPerStep(std::uint8_t value)
{
    pixelsPerStep_ = std::max<std::uint8_t>(value, 1);
    turnPixels_ = position_ * pixelsPerStep_;
    maxTurnPixels_ = (maximum_ + 1) * pixelsPerStep_ - 1;
    paintDrum();
}

void RotaryDrum::paintDrum()
{
    const int w = bounds().width();
    const int h = bounds().height();
    if (!drumPicture_)
        drumPicture_ = std::make_unique<Bitmap>(PixelFormat::Rgb32, w, h);
    else
        drumPicture_->setSize(w, h);
    Canvas& c = drumPicture_->canvas();
    std::optional<Canvas::Batch> batch(std::in_place, c);
    c.brush = {backgroundColour_, BrushStyle::Solid};
    c.fillRect({0, 0, w, h});

    c.pen.width = 1;
    for (int i = 0; i < borderWidth_; ++i) {
        c.pen.colour = topLeftBorderColour_;
        c.moveTo(w - 1 - i, i);
        c.lineTo(i, i);
        c.lineTo(i, h - 1 - i);
        c.pen.colour = bottomRightBorderColour_;
        c.lineTo(w - 1 - i, h - 1 - i);
        c.lineTo(w - 1 - i, i);
    }

    // A period of 0 means notches of width 0: none to draw.
    const int b = borderWidth_;
    const int period = notchWidth_ + notchSpacing_;
    c.pen.colour = notchColour_;
    if (period > 0 && orientation_ == Orientation::Vertical) {
        const int r = h / 2;
        for (int y = b; y < h - b; ++y) {
            const int t = surfaceDistance(r, r - y) + turnPixels_;
            if (t % period < notchWidth_) {
                c.moveTo(b, y);
                c.lineTo(w - b, y);
            }
        }
    } else if (period > 0) {
        // Turning right moves the surface towards the left end.
        const int r = w / 2;
        for (int x = b; x < w - b; ++x) {
            const int t = surfaceDistance(r, r - x) + (maxTurnPixels_ - turnPixels_);
            if (t % period < notchWidth_) {
                c.moveTo(x, b);
                c.lineTo(x, h - b);
            }
        }
    }

    if (onDrumPaint)
        onDrumPaint(this);
    batch.reset(); // the drum is finished before it is shown
    canvas().draw(0, 0, *drumPicture_);
}

void RotaryDrum::paint() { paintDrum(); }

void RotaryDrum::mouseDown(MouseButton, ShiftState, int x, int y)
{
    tracking_ = true;
    lastX_ = x;
    lastY_ = y;
}

// Moves keep coming while the button is held, also outside the control.
void RotaryDrum::mouseMove(ShiftState, int x, int y)
{
    if (!tracking_)
        return;
    const int dx = x - lastX_;
    const int dy = y - lastY_;
    lastX_ = x;
    lastY_ = y;
    // Up and right turn the drum forwards.
    turnPixels_ =
            std::clamp(orientation_ == Orientation::Vertical ? turnPixels_ - dy : turnPixels_ + dx,
                       0, maxTurnPixels_);
    const int step = turnPixels_ / pixelsPerStep_;
    if (step != position_) {
        position_ = std::uint8_t(step);
        if (onChange)
            onChange(this, position_);
    }
    // The notches follow every pixel, also within a step.
    paintDrum();
}

void RotaryDrum::mouseUp(MouseButton, ShiftState, int, int) { tracking_ = false; }

void RotaryDrum::mouseEnter()
{
    if (onEnter)
        onEnter(this);
}

void RotaryDrum::mouseLeave()
{
    if (onLeave)
        onLeave(this);
}
