#include "controls/button_array.h"

#include <algorithm>

const TBtnColors DefaultBtnColors {
        .Face = 0xC0C0C0,
        .DownFace = 0xF0F0F0,
        .Line = 0x808080,
        .Light = 0xFFFFFF,
        .Dark = 0x202020,
};

namespace {

constexpr std::uint8_t GroupBits = 0x0F;
constexpr std::uint8_t ModeBits = 0x30;
constexpr std::uint8_t StateBits = 0xC0;
constexpr int ModeShift = 4;
constexpr int StateShift = 6;

// Up, bmLatch, group 0.
constexpr std::uint8_t FreshBtn = stFlat << StateShift | bmLatch << ModeShift;

// Face, top-left edge and bottom-right edge of a look.
struct Look
{
    TColor TBtnColors::*face;
    TColor TBtnColors::*first;
    TColor TBtnColors::*second;
};

constexpr Look LookOf(TBtnStatus look)
{
    switch (look) {
    case stDown:
        return {&TBtnColors::DownFace, &TBtnColors::Dark, &TBtnColors::Light};
    case stHI:
        return {&TBtnColors::Face, &TBtnColors::Light, &TBtnColors::Dark};
    default:
        return {&TBtnColors::Face, &TBtnColors::Line, &TBtnColors::Line};
    }
}

} // namespace

TKorArrayBtn::TKorArrayBtn(QWidget* parent) : GraphicControl(parent)
{
    InitBtns();
    FitSize();
}

void TKorArrayBtn::SetRows(std::uint8_t value)
{
    rows_ = std::clamp<std::uint8_t>(value, 1, MaxBtns);
    if (rows_ * columns_ > MaxBtns)
        columns_ = 1;
    InitBtns();
    FitSize();
    // Every button changed; the size alone may not have.
    Invalidate();
}

void TKorArrayBtn::SetColumns(std::uint8_t value)
{
    columns_ = std::clamp<std::uint8_t>(value, 1, MaxBtns);
    if (rows_ * columns_ > MaxBtns)
        rows_ = 1;
    InitBtns();
    FitSize();
    Invalidate();
}

void TKorArrayBtn::SetBtnWidth(std::uint8_t value)
{
    btnWidth_ = std::max<std::uint8_t>(value, 10);
    FitSize();
}

void TKorArrayBtn::SetBtnHeight(std::uint8_t value)
{
    btnHeight_ = std::max<std::uint8_t>(value, 10);
    FitSize();
}

void TKorArrayBtn::SetBtnSpacing(std::uint8_t value)
{
    btnSpacing_ = value;
    FitSize();
}

void TKorArrayBtn::SetBorder(std::uint8_t value)
{
    border_ = value;
    FitSize();
}

void TKorArrayBtn::SetBtnShape(TBtnShape value)
{
    btnShape_ = value;
    Invalidate();
}

void TKorArrayBtn::SetBtnEdge(std::uint8_t value)
{
    btnEdge_ = std::clamp<std::uint8_t>(value, 1, 2);
    PaintAllBtns();
}

void TKorArrayBtn::SetBtnMode(std::uint8_t BtnNr, TBtnMode mode)
{
    if (BtnNr > NoBtn)
        return;
    std::uint8_t& bits = btnStates_[BtnNr];
    bits = (bits & ~ModeBits) | (mode << ModeShift & ModeBits);
}

TBtnMode TKorArrayBtn::GetBtnMode(std::uint8_t BtnNr) const
{
    return BtnNr > NoBtn ? bmPush : TBtnMode((btnStates_[BtnNr] & ModeBits) >> ModeShift);
}

void TKorArrayBtn::SetBtnState(std::uint8_t BtnNr, TBtnStatus state)
{
    if (BtnNr > NoBtn)
        return;
    std::uint8_t& bits = btnStates_[BtnNr];
    bits = (bits & ~StateBits) | (state << StateShift & StateBits);
}

TBtnStatus TKorArrayBtn::GetBtnState(std::uint8_t BtnNr) const
{
    return BtnNr > NoBtn ? stHidden : TBtnStatus((btnStates_[BtnNr] & StateBits) >> StateShift);
}

void TKorArrayBtn::SetBtnGroup(std::uint8_t BtnNr, std::uint8_t group)
{
    if (BtnNr > NoBtn)
        return;
    std::uint8_t& bits = btnStates_[BtnNr];
    bits = (bits & ~GroupBits) | (group & GroupBits);
}

std::uint8_t TKorArrayBtn::GetBtnGroup(std::uint8_t BtnNr) const
{
    return BtnNr > NoBtn ? 0 : btnStates_[BtnNr] & GroupBits;
}

void TKorArrayBtn::InitBtns()
{
    btnStates_.fill(0);
    std::fill_n(btnStates_.begin(), rows_ * columns_, FreshBtn);
}

void TKorArrayBtn::BtnUp(std::uint8_t BtnNr)
{
    if (GetBtnState(BtnNr) != stDown)
        return;
    SetBtnState(BtnNr, stFlat);
    PaintBtn(BtnNr, stFlat);
}

void TKorArrayBtn::BtnDown(std::uint8_t BtnNr)
{
    if (GetBtnState(BtnNr) != stFlat)
        return;
    SetBtnState(BtnNr, stDown);
    PaintBtn(BtnNr, stDown);
    ReleaseGroup(BtnNr);
}

void TKorArrayBtn::ReleaseGroup(std::uint8_t BtnNr)
{
    const std::uint8_t group = GetBtnGroup(BtnNr);
    for (std::uint8_t i = 0; i < rows_ * columns_; ++i) {
        if (i == BtnNr || GetBtnGroup(i) != group || GetBtnState(i) != stDown)
            continue;
        SetBtnState(i, stFlat);
        PaintBtn(i, stFlat);
    }
}

void TKorArrayBtn::PaintBtn(std::uint8_t BtnNr, TBtnStatus look)
{
    if (BtnNr > NoBtn)
        return;
    Canvas& c = canvas();
    Canvas::Batch batch(c);
    const TRect r = BtnRect(BtnNr);
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
    if (look == stHidden) {
        c.Brush.Color = Color();
        c.FillRect(r);
        return;
    }
    const Look colours = LookOf(look);
    const TColor face = btnColors_.*colours.face;
    const TColor first = btnColors_.*colours.first;
    const TColor second = btnColors_.*colours.second;
    c.Brush.Color = face;
    if (btnShape_ == bsFlat) {
        const int corner = std::clamp(btnHeight_ / 2, 10, 40);
        c.Pen = {first, btnEdge_};
        c.RoundRect(r.left + 1, r.top + 1, r.right, r.bottom, corner, corner);
    } else {
        c.FillRect(r);
        for (int i = 0; i < btnEdge_; ++i) {
            c.Pen.Color = first;
            c.MoveTo(r.right - 1 - i, r.top + i);
            c.LineTo(r.left + i, r.top + i);
            c.LineTo(r.left + i, r.bottom - 1 - i);
            c.Pen.Color = second;
            c.LineTo(r.right - 1 - i, r.bottom - 1 - i);
            c.LineTo(r.right - 1 - i, r.top + i);
        }
    }
    if (onBtnPaint)
        onBtnPaint(this, BtnNr, look);
}

void TKorArrayBtn::PaintAllBtns()
{
    for (std::uint8_t i = 0; i < rows_ * columns_; ++i)
        PaintBtn(i, GetBtnState(i));
}

void TKorArrayBtn::FitSize()
{
    rows_ = std::max<std::uint8_t>(rows_, 1);
    columns_ = std::max<std::uint8_t>(columns_, 1);
    const int width = (btnWidth_ + btnSpacing_) * columns_ - btnSpacing_ + 2 * border_;
    const int height = (btnHeight_ + btnSpacing_) * rows_ - btnSpacing_ + 2 * border_;
    SetBounds(x(), y(), width, height);
}

TRect TKorArrayBtn::BtnRect(std::uint8_t BtnNr) const
{
    const int left = BtnNr % columns_ * (btnWidth_ + btnSpacing_) + border_;
    const int top = BtnNr / columns_ * (btnHeight_ + btnSpacing_) + border_;
    return {left, top, left + btnWidth_, top + btnHeight_};
}

// The button under (x, y), or NoBtn. A button's outermost pixels (BtnEdge + 1 at the left and
// top, BtnEdge at the right and bottom) and the spacing belong to no button.
std::uint8_t TKorArrayBtn::HitBtn(int x, int y) const
{
    const int pw = btnWidth_ + btnSpacing_;
    const int ph = btnHeight_ + btnSpacing_;
    x -= border_;
    y -= border_;
    const int dx = x % pw; // negative for negative x, which thus never hits
    const int dy = y % ph;
    if (x >= pw * columns_ || y >= ph * rows_)
        return NoBtn;
    if (!(btnEdge_ < dx && dx < btnWidth_ - btnEdge_ && btnEdge_ < dy
          && dy < btnHeight_ - btnEdge_))
        return NoBtn;
    const auto candidate = static_cast<std::uint8_t>(y / ph * columns_ + x / pw);
    return GetBtnState(candidate) == stHidden ? NoBtn : candidate;
}

void TKorArrayBtn::Paint()
{
    hoverBtn_ = NoBtn;
    Canvas& c = canvas();
    c.Brush = {Color(), bsSolid};
    c.FillRect({0, 0, width(), height()});
    if (border_ > 0) {
        const int w = width();
        const int h = height();
        c.Pen = {btnShape_ == bs3D ? btnColors_.Light : btnColors_.Line, 1};
        c.MoveTo(w - 1, 0);
        c.LineTo(0, 0);
        c.LineTo(0, h - 1);
        c.Pen.Color = btnColors_.Line;
        c.LineTo(w - 1, h - 1);
        c.LineTo(w - 1, 0);
    }
    for (std::uint8_t i = 0; i < rows_ * columns_; ++i)
        if (GetBtnState(i) != stHidden)
            PaintBtn(i, GetBtnState(i));
}

void TKorArrayBtn::MouseMove(TShiftState, int x, int y)
{
    const std::uint8_t candidate = HitBtn(x, y);
    if (candidate == hoverBtn_)
        return;
    SetCursor(candidate == NoBtn ? crArrow : crHandPoint);
    // Only an up button takes or loses the hover look; down and hidden ones are left alone.
    if (hoverBtn_ != NoBtn && GetBtnState(hoverBtn_) == stFlat)
        PaintBtn(hoverBtn_, stFlat);
    if (candidate != NoBtn && GetBtnState(candidate) == stFlat)
        PaintBtn(candidate, stHI);
    hoverBtn_ = candidate;
}

// Acts on the button of the last mouse move, not on the press position: after a full paint,
// a press needs a move first.
void TKorArrayBtn::MouseDown(TMouseButton button, TShiftState, int, int)
{
    pressedBtn_ = NoBtn;
    if (hoverBtn_ == NoBtn || GetBtnState(hoverBtn_) == stHidden)
        return;
    const std::uint8_t pressed = hoverBtn_;
    const TBtnStatus before = GetBtnState(pressed);
    if (before == stFlat) {
        SetBtnState(pressed, stDown);
        PaintBtn(pressed, stDown);
        ReleaseGroup(pressed);
        if (onBtnChange)
            onBtnChange(this, pressed, stDown, button);
    }
    const TBtnMode mode = GetBtnMode(pressed);
    if (mode == bmPush || (mode == bmToggle && before == stDown))
        pressedBtn_ = pressed;
}

// Wherever the mouse is: the control keeps the mouse while a button is held.
void TKorArrayBtn::MouseUp(TMouseButton button, TShiftState, int, int)
{
    // A button that the owner hid meanwhile stays hidden.
    if (pressedBtn_ == NoBtn || GetBtnState(pressedBtn_) == stHidden)
        return;
    SetBtnState(pressedBtn_, stFlat);
    PaintBtn(pressedBtn_, stFlat);
    if (onBtnChange)
        onBtnChange(this, pressedBtn_, stFlat, button);
}

void TKorArrayBtn::MouseEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TKorArrayBtn::MouseLeave()
{
    if (hoverBtn_ != NoBtn && GetBtnState(hoverBtn_) == stFlat)
        PaintBtn(hoverBtn_, stFlat);
    hoverBtn_ = NoBtn;
    if (OnLeave)
        OnLeave(this);
}
