/*
 * Draws a grid of buttons and turns mouse input into changes of their state. State, mode and group
 * of a button share one byte in buttonStates_. mouseMove records the button under the mouse in
 * hoverButton_, mouseDown acts on that record and may note the button in pressedButton_, and
 * mouseUp lets the noted button up. These presses and releases, also when click imitates them, are
 * reported through onButtonChange; setting a state from code is not. Painting uses the stored
 * states, except for the hover look, which is only passed to paintButton.
 */
#include "controls/button_array.h"
#include "platform/zoom.h"

#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>

const ButtonColours DefaultButtonColours {
        .face = 0xC0C0C0,
        .downFace = 0xF0F0F0,
        .line = 0x808080,
        .light = 0xFFFFFF,
        .dark = 0x202020,
};

namespace {

// A button that is Up, Latch and in group 3 has the byte 0x53: 01 for the state, 01 for the mode,
// 0011 for the group.
constexpr std::uint8_t GroupBits = 0x0F;
constexpr std::uint8_t ModeBits = 0x30;
constexpr std::uint8_t StateBits = 0xC0;
constexpr int ModeShift = 4;
constexpr int StateShift = 6;

// Up, ButtonMode::Latch, group 0.
constexpr std::uint8_t FreshButton = static_cast<int>(ButtonState::Up) << StateShift
        | static_cast<int>(ButtonMode::Latch) << ModeShift;

// Face, top-left edge and bottom-right edge of a look.
struct Look
{
    // Members of ButtonColours, not colours: lookOf can name them without knowing the colour set,
    // and paintButton looks them up in its own.
    Colour ButtonColours::*face;
    Colour ButtonColours::*first;
    Colour ButtonColours::*second;
};

// Down has the dark edge at the top left and the light one at the bottom right, Hover the reverse,
// so one looks sunk and the other raised. Up has the same line colour on both.
constexpr Look lookOf(ButtonState look)
{
    switch (look) {
    case ButtonState::Down:
        return {&ButtonColours::downFace, &ButtonColours::dark, &ButtonColours::light};
    case ButtonState::Hover:
        return {&ButtonColours::face, &ButtonColours::light, &ButtonColours::dark};
    default:
        return {&ButtonColours::face, &ButtonColours::line, &ButtonColours::line};
    }
}

} // namespace

ButtonArray::ButtonArray(QWidget* parent) : GraphicControl(parent)
{
    initButtons();
    fitSize();
}

void ButtonArray::setRows(std::uint8_t value)
{
    rows_ = std::clamp<std::uint8_t>(value, 1, MaxButtons);
    // The value just set wins and the other one gives way. With 8 columns, 6 rows make 48 and the
    // columns stay; 7 rows would make 56, so the columns become 1.
    if (rows_ * columns_ > MaxButtons)
        columns_ = 1;
    initButtons();
    fitSize();
    // Every button changed; the size alone may not have.
    invalidate();
}

void ButtonArray::setColumns(std::uint8_t value)
{
    columns_ = std::clamp<std::uint8_t>(value, 1, MaxButtons);
    if (rows_ * columns_ > MaxButtons)
        rows_ = 1;
    initButtons();
    fitSize();
    invalidate();
}

void ButtonArray::setButtonWidth(std::uint8_t value)
{
    buttonWidth_ = std::max<std::uint8_t>(value, 10);
    fitSize();
}

void ButtonArray::setButtonHeight(std::uint8_t value)
{
    buttonHeight_ = std::max<std::uint8_t>(value, 10);
    fitSize();
}

void ButtonArray::setButtonSpacing(std::uint8_t value)
{
    buttonSpacing_ = value;
    fitSize();
}

void ButtonArray::setBorder(std::uint8_t value)
{
    border_ = value;
    fitSize();
}

void ButtonArray::setButtonShape(ButtonShape value)
{
    buttonShape_ = value;
    invalidate();
}

void ButtonArray::setButtonEdge(std::uint8_t value)
{
    buttonEdge_ = std::clamp<std::uint8_t>(value, 1, 2);
    paintAllButtons();
}

void ButtonArray::setButtonMode(std::uint8_t index, ButtonMode mode)
{
    // buttonStates_ has one entry more than MaxButtons, so NoButton itself is a valid index here
    // and only larger numbers must be turned away.
    if (index > NoButton)
        return;
    std::uint8_t& bits = buttonStates_[index];
    // The shift binds more tightly than the mask: the value is moved into place and then cut to
    // its field, so it cannot spill into the state or group bits.
    bits = static_cast<std::uint8_t>((bits & ~ModeBits)
                                     | (static_cast<int>(mode) << ModeShift & ModeBits));
}

ButtonMode ButtonArray::buttonMode(std::uint8_t index) const
{
    return index > NoButton ? ButtonMode::Push
                            : ButtonMode((buttonStates_[index] & ModeBits) >> ModeShift);
}

void ButtonArray::setButtonState(std::uint8_t index, ButtonState state)
{
    if (index > NoButton)
        return;
    std::uint8_t& bits = buttonStates_[index];
    bits = static_cast<std::uint8_t>((bits & ~StateBits)
                                     | (static_cast<int>(state) << StateShift & StateBits));
}

ButtonState ButtonArray::buttonState(std::uint8_t index) const
{
    return index > NoButton ? ButtonState::Hidden
                            : ButtonState((buttonStates_[index] & StateBits) >> StateShift);
}

void ButtonArray::setButtonGroup(std::uint8_t index, std::uint8_t group)
{
    if (index > NoButton)
        return;
    std::uint8_t& bits = buttonStates_[index];
    bits = (bits & ~GroupBits) | (group & GroupBits);
}

std::uint8_t ButtonArray::buttonGroup(std::uint8_t index) const
{
    return index > NoButton ? 0 : buttonStates_[index] & GroupBits;
}

void ButtonArray::initButtons()
{
    // A zero byte reads as ButtonState::Hidden, so the entries past the grid, NoButton's included,
    // count as hidden.
    buttonStates_.fill(0);
    std::fill_n(buttonStates_.begin(), rows_ * columns_, FreshButton);
}

void ButtonArray::setButtonUp(std::uint8_t index)
{
    // Only a down button passes, so this cannot bring back a hidden one, and a repeated call
    // paints nothing.
    if (buttonState(index) != ButtonState::Down)
        return;
    setButtonState(index, ButtonState::Up);
    paintButton(index, ButtonState::Up);
}

void ButtonArray::setButtonDown(std::uint8_t index)
{
    if (buttonState(index) != ButtonState::Up)
        return;
    setButtonState(index, ButtonState::Down);
    paintButton(index, ButtonState::Down);
    releaseGroup(index);
}

// Group 0 is a group like any other: fresh buttons all belong to it, so pressing one lets up the
// rest until the owner assigns groups. The mode of the buttons plays no part.
void ButtonArray::releaseGroup(std::uint8_t index)
{
    const std::uint8_t group = buttonGroup(index);
    for (std::uint8_t i = 0; i < rows_ * columns_; ++i) {
        if (i == index || buttonGroup(i) != group || buttonState(i) != ButtonState::Down)
            continue;
        setButtonState(i, ButtonState::Up);
        paintButton(i, ButtonState::Up);
    }
}

// Leaves the stored state alone, so a look can be shown that is not stored, as mouseMove does for
// hovering.
void ButtonArray::paintButton(std::uint8_t index, ButtonState look)
{
    if (index > NoButton)
        return;
    Canvas& c = canvas();
    Canvas::Batch batch(c);
    const Rect r = buttonRect(index);
    c.pen.width = 1;
    c.brush.style = BrushStyle::Solid;
    if (look == ButtonState::Hidden) {
        c.brush.colour = colour();
        c.fillRect(r);
        return;
    }
    const Look colours = lookOf(look);
    const Colour face = buttonColours_.*colours.face;
    const Colour first = buttonColours_.*colours.first;
    const Colour second = buttonColours_.*colours.second;
    c.brush.colour = face;
    if (buttonShape_ == ButtonShape::Flat) {
        // Half the height, held between 10 and 40: a height of 30 gives 15, one of 12 gives 10.
        const int corner = std::clamp(buttonHeight_ / 2, 10, 40);
        c.pen = {first, buttonEdge_};
        c.roundRect(r.left + 1, r.top + 1, r.right, r.bottom, corner, corner);
    } else {
        c.fillRect(r);
        // Each pass draws one ring, a pixel further in than the last: from the top right leftwards
        // and down in the first colour, then right and back up in the second.
        for (int i = 0; i < buttonEdge_; ++i) {
            c.pen.colour = first;
            c.moveTo(r.right - 1 - i, r.top + i);
            c.lineTo(r.left + i, r.top + i);
            c.lineTo(r.left + i, r.bottom - 1 - i);
            c.pen.colour = second;
            c.lineTo(r.right - 1 - i, r.bottom - 1 - i);
            c.lineTo(r.right - 1 - i, r.top + i);
        }
    }
    if (onButtonPaint)
        onButtonPaint(this, index, look);
}

void ButtonArray::paintAllButtons()
{
    for (std::uint8_t i = 0; i < rows_ * columns_; ++i)
        paintButton(i, buttonState(i));
}

void ButtonArray::fitSize()
{
    rows_ = std::max<std::uint8_t>(rows_, 1);
    columns_ = std::max<std::uint8_t>(columns_, 1);
    // There is one gap fewer than there are buttons, so one spacing is taken off again. The
    // default width is (40 + 5) * 2 - 5 + 2 * 10 = 105.
    const int width = (buttonWidth_ + buttonSpacing_) * columns_ - buttonSpacing_ + 2 * border_;
    const int height = (buttonHeight_ + buttonSpacing_) * rows_ - buttonSpacing_ + 2 * border_;
    setBounds(bounds().x(), bounds().y(), width, height);
}

Rect ButtonArray::buttonRect(std::uint8_t index) const
{
    // With the default measures, button 3 lies in column 1 and row 1, so it starts at 45 + 10 = 55
    // across and 35 + 10 = 45 down.
    const int left = index % columns_ * (buttonWidth_ + buttonSpacing_) + border_;
    const int top = index / columns_ * (buttonHeight_ + buttonSpacing_) + border_;
    return {left, top, left + buttonWidth_, top + buttonHeight_};
}

// The button under (x, y), or NoButton. A button's outermost pixels (buttonEdge + 1 at the left and
// top, buttonEdge at the right and bottom) and the spacing belong to no button.
std::uint8_t ButtonArray::buttonAt(int x, int y) const
{
    const int pw = buttonWidth_ + buttonSpacing_;
    const int ph = buttonHeight_ + buttonSpacing_;
    x -= border_;
    y -= border_;
    const int dx = x % pw; // negative for negative x, which thus never hits
    const int dy = y % ph;
    if (x >= pw * columns_ || y >= ph * rows_)
        return NoButton;
    // With an edge of 1 and a width of 40, dx from 2 to 38 is a hit.
    if (!(buttonEdge_ < dx && dx < buttonWidth_ - buttonEdge_ && buttonEdge_ < dy
          && dy < buttonHeight_ - buttonEdge_))
        return NoButton;
    // The checks above have ruled out points outside the grid, so the result is below rows_ *
    // columns_ and fits the byte.
    const auto candidate = static_cast<std::uint8_t>(y / ph * columns_ + x / pw);
    return buttonState(candidate) == ButtonState::Hidden ? NoButton : candidate;
}

void ButtonArray::paint()
{
    // The repaint below draws the stored states and thus wipes out a hover look. Forgetting the
    // button lets the next mouse move count as an entry and paint that look again.
    hoverButton_ = NoButton;
    Canvas& c = canvas();
    c.brush = {colour(), BrushStyle::Solid};
    const QRect shape = bounds();
    c.fillRect({0, 0, shape.width(), shape.height()});
    if (border_ > 0) {
        const int w = shape.width();
        const int h = shape.height();
        // On a raised control the top and left sides of the frame are light; the other two have
        // the line colour in either shape.
        c.pen = {buttonShape_ == ButtonShape::Raised ? buttonColours_.light : buttonColours_.line,
                 1};
        c.moveTo(w - 1, 0);
        c.lineTo(0, 0);
        c.lineTo(0, h - 1);
        c.pen.colour = buttonColours_.line;
        c.lineTo(w - 1, h - 1);
        c.lineTo(w - 1, 0);
    }
    for (std::uint8_t i = 0; i < rows_ * columns_; ++i)
        if (buttonState(i) != ButtonState::Hidden)
            paintButton(i, buttonState(i));
}

void ButtonArray::mouseMove(ShiftState, int x, int y)
{
    const std::uint8_t candidate = buttonAt(x, y);
    // Moves within one button end here, so repainting and the change of pointer happen only when
    // the mouse crosses into or out of a button.
    if (candidate == hoverButton_)
        return;
    setPointer(candidate == NoButton ? PointerShape::Arrow : PointerShape::HandPoint);
    // Only an up button takes or loses the hover look; down and hidden ones are left alone.
    if (hoverButton_ != NoButton && buttonState(hoverButton_) == ButtonState::Up)
        paintButton(hoverButton_, ButtonState::Up);
    if (candidate != NoButton && buttonState(candidate) == ButtonState::Up)
        paintButton(candidate, ButtonState::Hover);
    hoverButton_ = candidate;
}

// Acts on the button of the last mouse move, not on the press position: after a full paint,
// a press needs a move first.
void ButtonArray::mouseDown(MouseButton button, ShiftState, int, int)
{
    // Cleared on each press, so the release after pressing a latching button does not let up one
    // noted earlier.
    pressedButton_ = NoButton;
    if (hoverButton_ == NoButton || buttonState(hoverButton_) == ButtonState::Hidden)
        return;
    const std::uint8_t pressed = hoverButton_;
    // Kept because the button may be down by the time the mode is examined, and Toggle needs to
    // know how it was before this press.
    const ButtonState before = buttonState(pressed);
    if (before == ButtonState::Up) {
        setButtonState(pressed, ButtonState::Down);
        paintButton(pressed, ButtonState::Down);
        // The rest of the group is up before the owner hears of the press, so its handler sees the
        // group in its final state.
        releaseGroup(pressed);
        if (onButtonChange)
            onButtonChange(this, pressed, ButtonState::Down, button);
    }
    // Read after the handler has run, so a mode that it sets already counts for this press.
    const ButtonMode mode = buttonMode(pressed);
    // A Push button comes up with every release. A Toggle button stays down after its first press
    // and comes up with the release of the second. A latching one is not noted and stays down
    // until its group or the owner releases it.
    if (mode == ButtonMode::Push || (mode == ButtonMode::Toggle && before == ButtonState::Down))
        pressedButton_ = pressed;
}

// Wherever the mouse is: the control keeps the mouse while a button is held.
void ButtonArray::mouseUp(MouseButton button, ShiftState, int, int)
{
    // A button that the owner hid meanwhile stays hidden.
    if (pressedButton_ == NoButton || buttonState(pressedButton_) == ButtonState::Hidden)
        return;
    setButtonState(pressedButton_, ButtonState::Up);
    paintButton(pressedButton_, ButtonState::Up);
    if (onButtonChange)
        onButtonChange(this, pressedButton_, ButtonState::Up, button);
}

void ButtonArray::mouseEnter()
{
    if (onEnter)
        onEnter(this);
}

void ButtonArray::mouseLeave()
{
    if (hoverButton_ != NoButton && buttonState(hoverButton_) == ButtonState::Up)
        paintButton(hoverButton_, ButtonState::Up);
    // pressedButton_ is left as it is, so a button held while the mouse leaves still comes up on
    // release.
    hoverButton_ = NoButton;
    if (onLeave)
        onLeave(this);
}

void ButtonArray::click(std::uint8_t index)
{
    if (!isEnabled() || index >= MaxButtons || buttonState(index) == ButtonState::Hidden)
        return;
    const std::uint8_t hover = hoverButton_;
    // mouseDown takes its button from hoverButton_, so index stands in there for the length of the
    // click and the real value is put back afterwards. The zero coordinates do not matter, as
    // neither handler reads them.
    hoverButton_ = index;
    mouseDown(MouseButton::Left, 0, 0, 0);
    mouseUp(MouseButton::Left, 0, 0, 0);
    hoverButton_ = hover;
}

void ButtonArray::setButtonToolTip(std::uint8_t index, const QString& tip)
{
    // The tips have no entry for NoButton, unlike the state bytes, so the bound here is stricter
    // than in the state setters.
    if (index < MaxButtons)
        toolTips_[index] = tip;
}

QString ButtonArray::buttonToolTip(std::uint8_t index) const
{
    return index < MaxButtons ? toolTips_[index] : QString();
}

void ButtonArray::setButtonName(std::uint8_t index, const QString& name)
{
    if (index < MaxButtons)
        names_[index] = name;
}

QString ButtonArray::buttonName(std::uint8_t index) const
{
    return index < MaxButtons ? names_[index] : QString();
}

bool ButtonArray::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return GraphicControl::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPoint at = writtenPoint(*this, help->pos());
    const std::uint8_t index = buttonAt(at.x(), at.y());
    // Over a gap, an edge or a hidden button the index is NoButton, for which the tip is empty;
    // that hides a tip still showing from a neighbour.
    const QString tip = buttonToolTip(index);
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
}
