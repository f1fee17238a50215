#include "ui/button_captions.h"

const TArrayBtnProps menuprops[4] = {
        {"load", clBlue},
        {"save", clBlue},
        {"help", 0xC000C0},
        {"print", clGray},
};

const TArrayBtnProps backtrackprops[2] = {
        {"save", 0xFF8000},
        {"reload", 0xFF8000},
};

const TArrayBtnProps optionprops[3] = {
        {"show options", clBlue},
        {"recalc. options.", clRed},
        {"hint", clBlack},
};

// Action buttons grow on hover only; the selectors and "GO" are bold whenever down or hovered.
const CaptionLooks menuLooks = {{20, 0}, {20, 0}, {22, fsBold}};
const CaptionLooks optionLooks = {{18, 0}, {18, 0}, {20, fsBold}};
const CaptionLooks clearLooks = {{22, 0}, {22, 0}, {22, fsBold}};
const CaptionLooks sizeLooks = {{18, 0}, {20, fsBold}, {20, fsBold}};
const CaptionLooks selectorLooks = {{20, 0}, {20, fsBold}, {20, fsBold}};

namespace {

constexpr char CaptionFace[] = "arial";

const CaptionFont& FontOf(const CaptionLooks& looks, TBtnStatus look)
{
    switch (look) {
    case stDown:
        return looks.down;
    case stHI:
        return looks.hover;
    default:
        return looks.up;
    }
}

} // namespace

std::string SizeCaption(int BtnNr)
{
    const std::string digit(1, char('0' + BtnNr + 4));
    return digit + " x " + digit;
}

void PaintCaption(TKorArrayBtn& array, int BtnNr, TBtnStatus look, const std::string& caption,
                  TColor colour, const CaptionLooks& looks)
{
    Canvas& canvas = array.canvas();
    const CaptionFont& font = FontOf(looks, look);
    canvas.Font = {CaptionFace, font.height, font.style, colour};
    // The face was just painted: a clear background shows it unchanged around the letters.
    canvas.Brush.Style = bsClear;
    const TRect r = array.BtnRect(std::uint8_t(BtnNr));
    const int left = r.left + (array.BtnWidth() - canvas.TextWidth(caption)) / 2;
    const int top = r.top + (array.BtnHeight() - canvas.TextHeight(caption)) / 2;
    canvas.TextOut(left, top, caption);
}
