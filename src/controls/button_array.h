#pragma once
// A grid of buttons that paints only their bodies: the owner draws captions and icons on
// canvas() in onBtnPaint and reacts to presses and releases in onBtnChange.
//
// Each button keeps one state byte: bits 0-3 its group, bits 4-5 its mode, bits 6-7 its state.
// Buttons are numbered row by row from 0; NoBtn (48) stands for no button.
// Setting a button from code (BtnDown, BtnUp, ReleaseGroup) repaints it but reports nothing.

#include "platform/graphic_control.h"

#include <array>
#include <cstdint>
#include <functional>

enum TBtnShape : std::uint8_t { bsFlat = 0, bs3D = 1 };
// stHI is a look only: a hovered button is painted with it but never stores it.
enum TBtnStatus : std::uint8_t { stHidden = 0, stFlat = 1, stDown = 2, stHI = 3 };
// The mode value 3 behaves as bmLatch.
enum TBtnMode : std::uint8_t { bmPush = 0, bmLatch = 1, bmToggle = 2 };

struct TBtnColors
{
    TColor Face;     // up and hover looks
    TColor DownFace; // down look
    TColor Line;     // outline of the up look; the control's frame
    TColor Light;
    TColor Dark;
};

extern const TBtnColors DefaultBtnColors;

class TKorArrayBtn;

using TBtnChangeProc = std::function<void(TKorArrayBtn* sender, std::uint8_t BtnNr,
                                          TBtnStatus status, TMouseButton button)>;
using TBtnPaintProc =
        std::function<void(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status)>;
using TBtnNotifyProc = std::function<void(TKorArrayBtn* sender)>;

class TKorArrayBtn : public GraphicControl
{
public:
    static constexpr std::uint8_t MaxBtns = 48;
    static constexpr std::uint8_t NoBtn = 48;

    // 2 x 2 buttons of 40 x 30, spacing 5, border 10, bs3D, edge 1: 105 x 85 pixels.
    explicit TKorArrayBtn(QWidget* parent);

    TBtnChangeProc onBtnChange; // a button went down or came up under the mouse
    TBtnPaintProc onBtnPaint;   // after a button body is painted, with the look painted
    TBtnNotifyProc OnEnter;
    TBtnNotifyProc OnLeave;

    // Properties. Rows and Columns reset every button (up, bmLatch, group 0) and fit the size;
    // the size setters fit the size; BtnEdge repaints the buttons, BtnShape the whole control.
    std::uint8_t Rows() const { return rows_; }
    void SetRows(std::uint8_t value); // 1..48; Columns becomes 1 beyond 48 buttons
    std::uint8_t Columns() const { return columns_; }
    void SetColumns(std::uint8_t value); // 1..48; Rows becomes 1 beyond 48 buttons
    std::uint8_t BtnWidth() const { return btnWidth_; }
    void SetBtnWidth(std::uint8_t value); // at least 10
    std::uint8_t BtnHeight() const { return btnHeight_; }
    void SetBtnHeight(std::uint8_t value); // at least 10
    std::uint8_t BtnSpacing() const { return btnSpacing_; }
    void SetBtnSpacing(std::uint8_t value);
    std::uint8_t Border() const { return border_; }
    void SetBorder(std::uint8_t value);
    TBtnShape BtnShape() const { return btnShape_; }
    void SetBtnShape(TBtnShape value);
    std::uint8_t BtnEdge() const { return btnEdge_; }
    void SetBtnEdge(std::uint8_t value); // 1 or 2
    // Color, Enabled and Visible are those of the base control (SetColor, setEnabled,
    // setVisible); the font is canvas().Font, which owners set in onBtnPaint.

    const TBtnColors& BtnColors() const { return btnColors_; }
    std::uint8_t HoverBtn() const { return hoverBtn_; }     // under the mouse, or NoBtn
    std::uint8_t PressedBtn() const { return pressedBtn_; } // let up by the next release
    const std::array<std::uint8_t, MaxBtns + 1>& BtnStates() const { return btnStates_; }

    // BtnNr 0..48; a larger number is ignored (reads give 0). Values beyond their bit field
    // are cut to it. None of these repaints or reports.
    void SetBtnMode(std::uint8_t BtnNr, TBtnMode mode);
    TBtnMode GetBtnMode(std::uint8_t BtnNr) const;
    void SetBtnState(std::uint8_t BtnNr, TBtnStatus state);
    TBtnStatus GetBtnState(std::uint8_t BtnNr) const;
    void SetBtnGroup(std::uint8_t BtnNr, std::uint8_t group);
    std::uint8_t GetBtnGroup(std::uint8_t BtnNr) const;
    // Every button of the grid up, bmLatch, group 0; the rest hidden.
    void InitBtns();

    // From code: repaint, no onBtnChange.
    void BtnUp(std::uint8_t BtnNr);        // a down button goes up
    void BtnDown(std::uint8_t BtnNr);      // an up button goes down and releases its group
    void ReleaseGroup(std::uint8_t BtnNr); // the other down buttons of its group go up

    // Paints one body with the given look at once, then onBtnPaint (not for stHidden).
    void PaintBtn(std::uint8_t BtnNr, TBtnStatus look);
    void PaintAllBtns();
    // Width and height from the grid, the button size, the spacing and the border.
    void FitSize();
    // In control coordinates, right and bottom exclusive.
    TRect BtnRect(std::uint8_t BtnNr) const;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    std::uint8_t HitBtn(int x, int y) const;

    std::uint8_t hoverBtn_ = NoBtn;
    std::uint8_t rows_ = 2;
    std::uint8_t columns_ = 2;
    std::uint8_t btnWidth_ = 40;
    std::uint8_t btnHeight_ = 30;
    std::uint8_t btnEdge_ = 1;
    std::uint8_t btnSpacing_ = 5;
    std::uint8_t border_ = 10;
    TBtnShape btnShape_ = bs3D;
    const TBtnColors& btnColors_ = DefaultBtnColors;
    std::array<std::uint8_t, MaxBtns + 1> btnStates_ {};
    std::uint8_t pressedBtn_ = NoBtn;
};
