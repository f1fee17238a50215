#pragma once
// A grid of buttons that paints only their bodies: the owner draws captions and icons on
// canvas() in onButtonPaint and reacts to presses and releases in onButtonChange.
//
// Each button keeps one state byte: bits 0-3 its group, bits 4-5 its mode, bits 6-7 its state.
// Buttons are numbered row by row from 0; NoButton (48) stands for no button.
// Setting a button from code (setButtonDown, setButtonUp, releaseGroup) repaints it but reports
// nothing.

#include "platform/graphic_control.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

enum class ButtonShape : std::uint8_t { Flat = 0, Raised = 1 };
// ButtonState::Hover is a look only: a hovered button is painted with it but never stores it.
enum class ButtonState : std::uint8_t { Hidden = 0, Up = 1, Down = 2, Hover = 3 };
// The mode value 3 behaves as ButtonMode::Latch.
enum class ButtonMode : std::uint8_t { Push = 0, Latch = 1, Toggle = 2 };

struct ButtonColours
{
    Colour face;     // up and hover looks
    Colour downFace; // down look
    Colour line;     // outline of the up look; the control's frame
    Colour light;
    Colour dark;
};

extern const ButtonColours DefaultButtonColours;

class ButtonArray;

using ButtonChangeHandler = std::function<void(ButtonArray* sender, std::uint8_t index,
                                               ButtonState status, MouseButton button)>;
using ButtonPaintHandler =
        std::function<void(ButtonArray* sender, std::uint8_t index, ButtonState status)>;
using ButtonNotifyHandler = std::function<void(ButtonArray* sender)>;

class ButtonArray : public GraphicControl
{
public:
    static constexpr std::uint8_t MaxButtons = 48;
    static constexpr std::uint8_t NoButton = 48;

    // 2 x 2 buttons of 40 x 30, spacing 5, border 10, ButtonShape::Raised, edge 1: 105 x 85 pixels.
    explicit ButtonArray(QWidget* parent);

    ButtonChangeHandler onButtonChange; // a button went down or came up under the mouse
    ButtonPaintHandler onButtonPaint;   // after a button body is painted, with the look painted
    ButtonNotifyHandler onEnter;
    ButtonNotifyHandler onLeave;

    // Properties. Rows and Columns reset every button (up, ButtonMode::Latch, group 0) and fit the
    // size; the size setters fit the size; buttonEdge repaints the buttons, buttonShape the whole
    // control.
    std::uint8_t rows() const { return rows_; }
    void setRows(std::uint8_t value); // 1..48; Columns becomes 1 beyond 48 buttons
    std::uint8_t columns() const { return columns_; }
    void setColumns(std::uint8_t value); // 1..48; Rows becomes 1 beyond 48 buttons
    std::uint8_t buttonWidth() const { return buttonWidth_; }
    void setButtonWidth(std::uint8_t value); // at least 10
    std::uint8_t buttonHeight() const { return buttonHeight_; }
    void setButtonHeight(std::uint8_t value); // at least 10
    std::uint8_t buttonSpacing() const { return buttonSpacing_; }
    void setButtonSpacing(std::uint8_t value);
    std::uint8_t border() const { return border_; }
    void setBorder(std::uint8_t value);
    ButtonShape buttonShape() const { return buttonShape_; }
    void setButtonShape(ButtonShape value);
    std::uint8_t buttonEdge() const { return buttonEdge_; }
    void setButtonEdge(std::uint8_t value); // 1 or 2
    // Color, Enabled and Visible are those of the base control (setColour, setEnabled,
    // setVisible); the font is canvas().Font, which owners set in onButtonPaint.

    const ButtonColours& buttonColours() const { return buttonColours_; }
    std::uint8_t hoverButton() const { return hoverButton_; }     // under the mouse, or NoButton
    std::uint8_t pressedButton() const { return pressedButton_; } // let up by the next release
    const std::array<std::uint8_t, MaxButtons + 1>& buttonStates() const { return buttonStates_; }

    // index 0..48; a larger number is ignored (reads give 0). Values beyond their bit field
    // are cut to it. None of these repaints or reports.
    void setButtonMode(std::uint8_t index, ButtonMode mode);
    ButtonMode buttonMode(std::uint8_t index) const;
    void setButtonState(std::uint8_t index, ButtonState state);
    ButtonState buttonState(std::uint8_t index) const;
    void setButtonGroup(std::uint8_t index, std::uint8_t group);
    std::uint8_t buttonGroup(std::uint8_t index) const;
    // Every button of the grid up, ButtonMode::Latch, group 0; the rest hidden.
    void initButtons();

    // From code: repaint, no onButtonChange.
    void setButtonUp(std::uint8_t index);   // a down button goes up
    void setButtonDown(std::uint8_t index); // an up button goes down and releases its group
    void releaseGroup(std::uint8_t index);  // the other down buttons of its group go up

    // Paints one body with the given look at once, then onButtonPaint (not for
    // ButtonState::Hidden).
    void paintButton(std::uint8_t index, ButtonState look);
    void paintAllButtons();
    // Width and height from the grid, the button size, the spacing and the border.
    void fitSize();
    // In control coordinates, right and bottom exclusive.
    Rect buttonRect(std::uint8_t index) const;

    // A press and release of the left button on button `index`, as a click of the mouse there
    // would be; nothing while the control is disabled or the button hidden. The keyboard's way.
    void click(std::uint8_t index);
    // The tip shown when the mouse rests on button `index`; none when empty.
    void setButtonToolTip(std::uint8_t index, const QString& tip);
    QString buttonToolTip(std::uint8_t index) const;
    // What assistive technology calls button `index`.
    void setButtonName(std::uint8_t index, const QString& name);
    QString buttonName(std::uint8_t index) const;

protected:
    bool event(QEvent* event) override;
    void paint() override;
    void mouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void mouseMove(ShiftState shift, int x, int y) override;
    void mouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    void mouseEnter() override;
    void mouseLeave() override;

private:
    std::uint8_t buttonAt(int x, int y) const;

    std::uint8_t hoverButton_ = NoButton;
    std::uint8_t rows_ = 2;
    std::uint8_t columns_ = 2;
    std::uint8_t buttonWidth_ = 40;
    std::uint8_t buttonHeight_ = 30;
    std::uint8_t buttonEdge_ = 1;
    std::uint8_t buttonSpacing_ = 5;
    std::uint8_t border_ = 10;
    ButtonShape buttonShape_ = ButtonShape::Raised;
    const ButtonColours& buttonColours_ = DefaultButtonColours;
    std::array<std::uint8_t, MaxButtons + 1> buttonStates_ {};
    std::uint8_t pressedButton_ = NoButton;
    std::array<QString, MaxButtons> toolTips_;
    std::array<QString, MaxButtons> names_;
};
