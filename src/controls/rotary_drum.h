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

enum class Orientation : std::uint8_t { Horizontal = 0, Vertical = 1 };

class RotaryDrum;

using DrumChangeHandler = std::function<void(RotaryDrum* sender, std::uint8_t position)>;
using DrumPaintHandler = std::function<void(RotaryDrum* sender)>;
using DrumNotifyHandler = std::function<void(RotaryDrum* sender)>;

class RotaryDrum : public GraphicControl
{
public:
    // 30 x 120, vertical, position 0 of 10, ten mouse pixels a step.
    explicit RotaryDrum(QWidget* parent);
    ~RotaryDrum() override;

    DrumNotifyHandler onEnter;
    DrumNotifyHandler onLeave;
    DrumChangeHandler onChange;   // position changed by a drag; position is already set
    DrumPaintHandler onDrumPaint; // the picture is complete in drumPicture, not yet shown

    // Properties; every setter redraws at once through paintDrum.
    Orientation orientation() const { return orientation_; }
    // Swaps width and height first when the bar would run across the turning direction.
    void setOrientation(Orientation value);
    Colour topLeftBorderColour() const { return topLeftBorderColour_; }
    void setTopLeftBorderColour(Colour value);
    Colour bottomRightBorderColour() const { return bottomRightBorderColour_; }
    void setBottomRightBorderColour(Colour value);
    Colour backgroundColour() const { return backgroundColour_; }
    void setBackgroundColour(Colour value);
    std::uint8_t borderWidth() const { return borderWidth_; }
    void setBorderWidth(std::uint8_t value); // 0 unless below half the width
    std::uint8_t notchWidth() const { return notchWidth_; }
    void setNotchWidth(std::uint8_t value);
    std::uint8_t notchSpacing() const { return notchSpacing_; }
    void setNotchSpacing(std::uint8_t value);
    Colour notchColour() const { return notchColour_; }
    void setNotchColour(Colour value);
    // The drum's step; not limited by maximum until the next drag.
    std::uint8_t position() const { return position_; }
    void setPosition(std::uint8_t value);
    std::uint8_t maximum() const { return maximum_; }
    void setMaximum(std::uint8_t value); // lowers position to it, without onChange
    std::uint8_t pixelsPerStep() const { return pixelsPerStep_; }
    void setPixelsPerStep(std::uint8_t value); // mouse pixels a step; 0 counts as 1

    // The turn in pixels: position x pixelsPerStep after a setter, 0..maxTurnPixels while dragging.
    int turnPixels() const { return turnPixels_; }
    int maxTurnPixels() const { return maxTurnPixels_; }
    bool tracking() const { return tracking_; }
    // The off-screen picture; null before the first paintDrum.
    const Bitmap* drumPicture() const { return drumPicture_.get(); }

    // Draws the picture in drumPicture, calls onDrumPaint and copies it onto the control.
    void paintDrum();

protected:
    void paint() override;
    void mouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void mouseMove(ShiftState shift, int x, int y) override;
    void mouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    void mouseEnter() override;
    void mouseLeave() override;

private:
    std::unique_ptr<Bitmap> drumPicture_;
    bool tracking_ = false;
    int lastX_ = 0;
    int lastY_ = 0;
    Orientation orientation_ = Orientation::Vertical;
    std::uint8_t borderWidth_ = 2;
    Colour topLeftBorderColour_ = 0x404040;
    Colour bottomRightBorderColour_ = 0x808080;
    Colour backgroundColour_ = 0xC0C0C0;
    Colour notchColour_ = 0x000000;
    std::uint8_t notchWidth_ = 5;
    std::uint8_t notchSpacing_ = 5;
    std::uint8_t pixelsPerStep_ = 10;
    // int, so that no product of two bytes wraps.
    int turnPixels_ = 0;
    int maxTurnPixels_ = 109;
    std::uint8_t position_ = 0;
    std::uint8_t maximum_ = 10;
};
