/*
 * Holds the texts, colours and fonts of the panel's buttons and writes a caption over a button
 * face that is already painted. The tables are constant; the caller picks the entry and the looks
 * that belong to its array. paintCaption gets the font for the current look from fontOf, measures
 * the text in it and centres the text in the rectangle the array reports.
 */
#include "ui/button_captions.h"

const ButtonCaption MenuCaptions[4] = {
        {"load", Colours::Blue},
        {"save", Colours::Blue},
        {"help", 0xC000C0},
        {"print", Colours::Grey},
};

const ButtonCaption BackupCaptions[2] = {
        {"save", 0xFF8000},
        {"reload", 0xFF8000},
};

const ButtonCaption OptionCaptions[3] = {
        {"show options", Colours::Blue},
        {"recalc. options.", Colours::Red},
        {"hint", Colours::Black},
};

// Action buttons grow on hover only; the selectors and "GO" are bold whenever down or hovered.
const CaptionLooks MenuLooks = {{20, 0}, {20, 0}, {22, FontStyle::Bold}};
const CaptionLooks OptionLooks = {{18, 0}, {18, 0}, {20, FontStyle::Bold}};
const CaptionLooks ClearLooks = {{22, 0}, {22, 0}, {22, FontStyle::Bold}};
const CaptionLooks SizeLooks = {{18, 0}, {20, FontStyle::Bold}, {20, FontStyle::Bold}};
const CaptionLooks SelectorLooks = {{20, 0}, {20, FontStyle::Bold}, {20, FontStyle::Bold}};

namespace {

constexpr char CaptionFace[] = "arial";

// The result refers into looks, so looks must outlive its use. A state other than Down or Hover
// gets the up font.
const CaptionFont& fontOf(const CaptionLooks& looks, ButtonState look)
{
    switch (look) {
    case ButtonState::Down:
        return looks.down;
    case ButtonState::Hover:
        return looks.hover;
    default:
        return looks.up;
    }
}

} // namespace

std::string sizeCaption(int index)
{
    // Index 0 gives '4' and index 5 gives '9'; the sum is a single character, so a larger index
    // would leave the digits.
    const std::string digit(1, char('0' + index + 4));
    return digit + " x " + digit;
}

void paintCaption(ButtonArray& array, int index, ButtonState look, const std::string& caption,
                  Colour colour, const CaptionLooks& looks)
{
    Canvas& canvas = array.canvas();
    const CaptionFont& font = fontOf(looks, look);
    // The font has to be set before textWidth and textHeight are asked, since they measure with
    // the canvas's current font.
    canvas.font = {CaptionFace, font.height, font.style, colour};
    // The face was just painted: a clear background shows it unchanged around the letters.
    canvas.brush.style = BrushStyle::Clear;
    const Rect r = array.buttonRect(std::uint8_t(index));
    // Half of the spare width goes to the left: a text 50 wide on a button 80 wide starts 15 in
    // from the button's edge.
    const int left = r.left + (array.buttonWidth() - canvas.textWidth(caption)) / 2;
    const int top = r.top + (array.buttonHeight() - canvas.textHeight(caption)) / 2;
    canvas.textOut(left, top, caption);
}
