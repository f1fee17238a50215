// The control panel of the main window: its button arrays, labels and pictures, and the
// handlers of every button but the menu's.

#include "ui/main_window.h"

#include "model/backup.h"
#include "model/checks.h"
#include "model/cursor.h"
#include "model/game_modes.h"
#include "model/grid.h"
#include "model/hint_pass.h"
#include "model/solver.h"
#include "platform/shell.h"
#include "platform/widgets.h"
#include "ui/button_captions.h"
#include "ui/link_picture.h"
#include "ui/panel_layout.h"
#include "ui/pictures.h"
#include "ui/settings.h"
#include "kelvaro_version.h"

#include <QLabel>

#include <functional>
#include <iterator>

namespace {

// Every array is flat with one-pixel edges; its size follows from its grid.
TKorArrayBtn* MakeButtonArray(QWidget* parent, const ArrayLayout& layout)
{
    auto* array = new TKorArrayBtn(parent);
    array->SetBtnShape(bsFlat);
    array->SetBtnEdge(1);
    array->SetRows(layout.rows);
    array->SetColumns(layout.columns);
    array->SetBtnWidth(layout.btnWidth);
    array->SetBtnHeight(layout.btnHeight);
    array->SetBtnSpacing(layout.spacing);
    array->SetBorder(layout.border);
    array->SetColor(clBtnFace);
    array->SetBounds(layout.left, layout.top, array->width(), array->height());
    return array;
}

QLabel* MakePanelLabel(QWidget* parent, const QRect& bounds, const std::string& caption,
                       const TFont& font)
{
    QLabel* label = MakeLabel(parent, bounds, caption);
    SetFont(label, font);
    return label;
}

const TFont PanelTitleFont = {"Arial", -16, 0, clGray};
const TFont VersionFont = {"Arial", -13, 0, clBlack};

constexpr TColor GoColour = 0x60FFFF;
constexpr TColor ClearColour = clRed;
constexpr TColor SelectorColour = clBlack;
constexpr int LampTop = 3;
constexpr int SecondLampLeft = 100;
constexpr std::uint8_t HintBtn = 2;

} // namespace

void TForm1::CreateControlPanel()
{
    menuBtn = MakeButtonArray(Client(), menuLayout);
    msglabel = MakeLabel(Client(), QRect(32, 720, 825, 18), "");
    msglabel->setTextFormat(Qt::PlainText);
    Image1 = new LinkPicture(Client(), 32, 8, LogoPicture(), "visit website");
    Label1 = MakePanelLabel(Client(), QRect(768, 40, 28, 18), "size", PanelTitleFont);
    Label2 = MakePanelLabel(Client(), QRect(120, 12, 79, 16),
                            "software V" + std::string(KelvaroVersion), VersionFont);
    Label4 = MakePanelLabel(Client(), QRect(712, 432, 89, 18), "backtracking", PanelTitleFont);
    backtrackBtn = MakeButtonArray(Client(), backtrackLayout);
    optionBtn = MakeButtonArray(Client(), optionLayout);
    sizeBtn = MakeButtonArray(Client(), sizeLayout);
    lampimage1 = LampPicture();
    lampimage2 = MirroredLampPicture();
    modeBtn = MakeButtonArray(Client(), modeLayout);
    Label5 = MakePanelLabel(Client(), QRect(760, 160, 40, 18), "mode", PanelTitleFont);
    clearBtn = MakeButtonArray(Client(), clearLayout);
    goSolveBtn = MakeButtonArray(Client(), goLayout);
}

void TForm1::ConnectControlPanel()
{
    using namespace std::placeholders;
    Image1->OnClick = [this] { Image1Click(); };
    const auto connect = [this](TKorArrayBtn* array, auto change, auto paint) {
        array->onBtnChange = std::bind(change, this, _1, _2, _3, _4);
        array->onBtnPaint = std::bind(paint, this, _1, _2, _3);
    };
    connect(menuBtn, &TForm1::menuBtnBtnChange, &TForm1::menuBtnBtnPaint);
    connect(sizeBtn, &TForm1::sizeBtnBtnChange, &TForm1::sizeBtnBtnPaint);
    connect(modeBtn, &TForm1::modeBtnBtnChange, &TForm1::modeBtnBtnPaint);
    connect(optionBtn, &TForm1::optionBtnBtnChange, &TForm1::optionBtnBtnPaint);
    connect(backtrackBtn, &TForm1::backtrackBtnBtnChange, &TForm1::backtrackBtnBtnPaint);
    connect(clearBtn, &TForm1::clearBtnBtnChange, &TForm1::clearBtnBtnPaint);
    connect(goSolveBtn, &TForm1::goSolveBtnBtnChange, &TForm1::goSolveBtnBtnPaint);
    // The arrays painted their buttons before anyone wrote the captions.
    for (TKorArrayBtn* array :
         {menuBtn, backtrackBtn, optionBtn, sizeBtn, modeBtn, clearBtn, goSolveBtn})
        array->Invalidate();
}

void TForm1::Image1Click() { ShellOpen(makerpage); }

void TForm1::sizeBtnBtnChange(TKorArrayBtn*, std::uint8_t BtnNr, TBtnStatus, TMouseButton)
{
    SetGameSize(model, std::uint8_t(BtnNr + MinGameSize));
    cleargame(model);
    history.Clear(); // a new puzzle
    UpdateMenu();
    MoveCursor(model, 1, 1);
    Invalidate();
}

void TForm1::optionBtnBtnChange(TKorArrayBtn*, std::uint8_t BtnNr, TBtnStatus status, TMouseButton)
{
    switch (BtnNr) {
    case 0: // "show options", a toggle: both ways
        model.showoptions = status == stDown;
        if (model.showoptions)
            CheckOptions(model);
        board.PaintCells();
        break;
    case 1: // "recalc. options."
        if (status != stDown)
            return;
        Recorded("options recalculated", [&] {
            ResetFieldOptions(model);
            board.PaintCells();
            CheckOptions(model);
            if (model.optionsok)
                ShowMessage("options recalculated");
        });
        break;
    case HintBtn:
        if (status == stDown)
            Recorded("hint", [&] { HintButtonDown(model); });
        break;
    default:
        break;
    }
}

void TForm1::modeBtnBtnChange(TKorArrayBtn*, std::uint8_t BtnNr, TBtnStatus, TMouseButton)
{
    ModeButtonDown(model, BtnNr);
    UpdateMenu();
}

void TForm1::backtrackBtnBtnChange(TKorArrayBtn*, std::uint8_t BtnNr, TBtnStatus status,
                                   TMouseButton)
{
    if (status != stDown)
        return;
    if (BtnNr == 0)
        SaveBackup(model);
    else if (BtnNr == 1)
        Recorded("reload", [&] { RestoreBackup(model); });
}

void TForm1::clearBtnBtnChange(TKorArrayBtn*, std::uint8_t, TBtnStatus status, TMouseButton)
{
    if (status == stDown)
        Recorded("clear", [&] { ClearButtonDown(model); });
}

void TForm1::menuBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status)
{
    if (BtnNr < std::size(menuprops))
        PaintCaption(*sender, BtnNr, status, menuprops[BtnNr].caption, menuprops[BtnNr].color,
                     menuLooks);
}

void TForm1::sizeBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status)
{
    PaintCaption(*sender, BtnNr, status, SizeCaption(BtnNr), SelectorColour, sizeLooks);
}

void TForm1::modeBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status)
{
    static const char* const captions[] = {"new", "play", "comp"};
    if (BtnNr < std::size(captions))
        PaintCaption(*sender, BtnNr, status, captions[BtnNr], SelectorColour, selectorLooks);
}

void TForm1::optionBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status)
{
    if (BtnNr >= std::size(optionprops))
        return;
    PaintCaption(*sender, BtnNr, status, optionprops[BtnNr].caption, optionprops[BtnNr].color,
                 optionLooks);
    if (BtnNr != HintBtn)
        return;
    const TRect r = sender->BtnRect(BtnNr);
    sender->canvas().Draw(r.left, r.top + LampTop, lampimage1, clWhite);
    sender->canvas().Draw(r.left + SecondLampLeft, r.top + LampTop, lampimage2, clWhite);
}

void TForm1::backtrackBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status)
{
    if (BtnNr < std::size(backtrackprops))
        PaintCaption(*sender, BtnNr, status, backtrackprops[BtnNr].caption,
                     backtrackprops[BtnNr].color, menuLooks);
}

void TForm1::clearBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status)
{
    PaintCaption(*sender, BtnNr, status, "clear", ClearColour, clearLooks);
}

void TForm1::goSolveBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status)
{
    PaintCaption(*sender, BtnNr, status, "GO", GoColour, selectorLooks);
}
