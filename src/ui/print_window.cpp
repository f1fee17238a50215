#include "ui/print_window.h"

#include "platform/message_box.h"
#include "platform/message_pump.h"
#include "platform/widgets.h"
#include "ui/link_picture.h"
#include "ui/menu_commands.h"
#include "ui/print_job.h"
#include "ui/puzzle_drawing.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <cmath>

// The pictures live in a static library: nothing pulls them into the program unless someone
// asks for them by name. Registering twice is harmless.
static QImage PrinterPicture()
{
    Q_INIT_RESOURCE(resources);
    return QImage(":/printer.png").convertToFormat(QImage::Format_ARGB32);
}

namespace {

constexpr int ClientWidth = 803;
constexpr int ClientHeight = 825;
constexpr TColor FrameColour = 0x000001;
constexpr TColor SheetIconColour = 0xE0FFFF;
constexpr std::uint8_t PortraitBtn = 0;
constexpr std::uint8_t LandscapeBtn = 1;
constexpr int PreviewLeft = 16;
constexpr int PreviewTop = 96;
constexpr char DefaultPagePdf[] = "puzzles.pdf"; // in the home folder

// Heights are those of the characters, without internal leading.
TFont Arial(int height, TFontStyles style = 0, TColor colour = clBlack)
{
    return {"arial", -height, style, colour};
}

// The little sheet on each page button, relative to the button's top left.
struct SheetIcon
{
    int left, top, right, bottom;
};
constexpr SheetIcon PageIcons[2] = {
        {15, 10, 35, 40}, // portrait: upright
        {10, 15, 40, 35}, // landscape: lying
};

QLabel* Text(QLabel* label, const TFont& font)
{
    label->setTextFormat(Qt::PlainText); // "<ESC>" is not a tag
    SetFont(label, font);
    return label;
}

QPushButton* Button(QPushButton* button, const TFont& font)
{
    SetFont(button, font);
    return button;
}

// "0.0#": one decimal at least, two at most, in the locale's manner.
std::string ScaleText(float scale)
{
    const long hundredths = std::lround(double(scale) * 100);
    const long whole = hundredths / 100;
    const long fraction = hundredths % 100;
    std::string text = std::to_string(whole) + QLocale().decimalPoint().toStdString();
    text += char('0' + fraction / 10);
    if (fraction % 10 != 0)
        text += char('0' + fraction % 10);
    return text;
}

} // namespace

PrintWindow::PrintWindow(QWidget* parent) : Form(parent), PdfDialog(this, "print to PDF file")
{
    SetClientSize(ClientWidth, ClientHeight);
    SetCaption("printform");
    SetColor(clBtnFace);
    SetWindowFont({"sans-serif", -11, 0, clBlack});
    SetPosition(871, 108);
    CreateParts();
    ConnectParts();
    SetShowPrintForm([this](const TPuzzle& puzzle) { ShowPrintForm(puzzle); });
}

PrintWindow::~PrintWindow() { SetShowPrintForm(nullptr); }

void PrintWindow::CreateParts()
{
    Image1 = new LinkPicture(this, 16, 24, PrinterPicture(), "choose the printer");
    Label1 = Text(MakeLabel(this, {72, 16, 41, 17}, "printer"), Arial(15));
    StaticText1 = Text(MakeStaticText(this, {72, 40, 297, 25}, ""), Arial(16, fsBold));
    Label5 = Text(MakeLabel(this, {384, 32, 34, 15}, "height"), Arial(12));
    StaticText3 = Text(MakeStaticText(this, {424, 24, 58, 25}, "", true), Arial(13));
    Label3 = Text(MakeLabel(this, {384, 64, 29, 15}, "width"), Arial(12));
    StaticText2 = Text(MakeStaticText(this, {424, 56, 58, 25}, "", true), Arial(13));
    Label7 = Text(MakeLabel(this, {504, 8, 89, 15}, "page orientation"), Arial(12));

    pageBtn = new TKorArrayBtn(this);
    pageBtn->SetBtnShape(bsFlat);
    pageBtn->SetBtnEdge(1);
    pageBtn->SetRows(1);
    pageBtn->SetColumns(2);
    pageBtn->SetBtnWidth(50);
    pageBtn->SetBtnHeight(50);
    pageBtn->SetBtnSpacing(5);
    pageBtn->SetBorder(0);
    pageBtn->SetColor(clBtnFace);
    pageBtn->SetBounds(496, 28, 105, 50);

    printbtn = Button(MakeSpeedButton(this, {624, 32, 65, 33}, "print"), Arial(19, fsBold));
    SpeedButton1 = Button(MakeSpeedButton(this, {712, 32, 73, 33}, "close"), Arial(19, 0, clGreen));
    optionscheck = MakeCheckBox(this, {712, 96, 73, 17}, "options");
    SetFont(optionscheck, Arial(15));

    scaleRotBtn = new TKor7RotationBtn(this);
    scaleRotBtn->SetColor(clBtnFace);
    scaleRotBtn->SetBounds(712, 152, 30, 100);
    scaleRotBtn->SetOrientation(orVertical);
    scaleRotBtn->SetBordercolor1(0x404040);
    scaleRotBtn->SetBordercolor2(0x808080);
    scaleRotBtn->SetBGcolor(0xC0C0C0);
    scaleRotBtn->SetBorderwidth(2);
    scaleRotBtn->SetNotchwidth(5);
    scaleRotBtn->SetNotchSpacing(5);
    scaleRotBtn->SetNotchColor(0);
    scaleRotBtn->SetPosition(10);
    scaleRotBtn->SetMaximum(15);
    scaleRotBtn->SetPixelratio(10);

    Label6 = Text(MakeLabel(this, {752, 160, 31, 16}, "scale"), Arial(13));
    // The knob stands at 1.25, but the page starts at 1: the first turn sets the scale.
    scaleLabel = Text(MakeStaticText(this, {752, 184, 41, 25}, "1", true), Arial(16));
    deleteBtn = Button(MakeSpeedButton(this, {712, 280, 81, 33}, "delete"),
                       Arial(19, fsBold, clFuchsia));
    clearBtn = Button(MakeSpeedButton(this, {712, 328, 81, 33}, "clear all"),
                      Arial(19, fsBold, clRed));
    Label2 = Text(MakeLabel(this, {16, 72, 32, 17}, "page"), Arial(15));

    PaintBox1 = new PaintBox(this);
    PaintBox1->SetColor(clWhite);
    PaintBox1->SetBounds(PreviewLeft, PreviewTop, 675, 675);

    msglabel = Text(MakeLabel(this, {16, 784, 673, 25}, ""), Arial(16));
    Label4 = Text(MakeLabel(this, {696, 792, 104, 17}, "<ESC> to close"), Arial(15));
}

void PrintWindow::ConnectParts()
{
    using namespace std::placeholders;
    Image1->OnClick = [this] { Image1Click(); };
    pageBtn->onBtnChange = std::bind(&PrintWindow::pageBtnBtnChange, this, _1, _2, _3, _4);
    pageBtn->onBtnPaint = std::bind(&PrintWindow::pageBtnBtnPaint, this, _1, _2, _3);
    pageBtn->Invalidate(); // it painted its buttons before the icons were known
    scaleRotBtn->onChange = std::bind(&PrintWindow::scaleRotBtnChange, this, _1, _2);
    connect(printbtn, &QPushButton::clicked, this, [this] { printbtnClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(optionscheck, &QCheckBox::clicked, this, [this] { optionscheckClick(); });
    connect(deleteBtn, &QPushButton::clicked, this, [this] { deleteBtnClick(); });
    connect(clearBtn, &QPushButton::clicked, this, [this] { clearBtnClick(); });
    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
    PaintBox1->OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) {
        PaintBox1MouseDown(x, y);
    };
    PaintBox1->OnMouseMove = [this](TShiftState, int x, int y) { PaintBox1MouseMove(x, y); };
    PaintBox1->OnMouseUp = [this](TMouseButton, TShiftState, int, int) { PaintBox1MouseUp(); };
}

void PrintWindow::ShowPrintForm(const TPuzzle& puzzle)
{
    if (!pagebitmap) {
        pagebitmap = std::make_unique<Bitmap>(pf15bit);
        overlaybitmap = std::make_unique<Bitmap>(pf15bit);
    }
    if (page.landscape)
        SetLandscapePage();
    else
        SetPortraitPage();
    UpdatePrinterInfo();
    ShowMessage(AddPuzzleToPage(page, puzzle) ? "move puzzle to empty place on page"
                                              : "page is full");
    RedrawPage();
    ShowModal();
    page.selectedentry = 0;
}

void PrintWindow::UpdatePrinterInfo()
{
    page.printerpagewidth = printer.PageWidth();
    page.printerpageheight = printer.PageHeight();
    StaticText2->setText(QString::number(page.printerpagewidth));
    StaticText3->setText(QString::number(page.printerpageheight));
    StaticText1->setText(
            QString::fromStdString(printer.Printers()[std::size_t(printer.PrinterIndex())]));
}

void PrintWindow::SetSheet(int width, int height, TPrinterOrientation orientation,
                           std::uint8_t pageButton)
{
    if (pagebitmap) {
        pagebitmap->SetSize(width, height);
        overlaybitmap->SetSize(width, height);
    }
    printer.SetOrientation(orientation);
    UpdatePrinterInfo();
    pageBtn->BtnDown(pageButton);
    PaintBox1->SetBounds(PreviewLeft, PreviewTop, width, height);
    Invalidate();
}

void PrintWindow::SetPortraitPage()
{
    SetSheet(PreviewPixels(PageShortSide), PreviewPixels(PageLongSide), poPortrait, PortraitBtn);
    page.landscape = false;
}

void PrintWindow::SetLandscapePage()
{
    SetSheet(PreviewPixels(PageLongSide), PreviewPixels(PageShortSide), poLandscape, LandscapeBtn);
    page.landscape = true;
}

void PrintWindow::DrawPuzzle(Canvas& canvas, std::uint8_t k, float f)
{
    ::DrawPuzzle(canvas, page, k, f, optionscheck->isChecked());
    if (overlaybitmap && &canvas == &overlaybitmap->canvas())
        DrawSelectionMarks(canvas, page, k);
}

void PrintWindow::RedrawPage()
{
    if (!pagebitmap)
        return;
    {
        Canvas::Batch batch(pagebitmap->canvas());
        DrawPageGrid(pagebitmap->canvas());
        for (int k = 1; k <= page.entrycount; ++k)
            if (k != page.selectedentry)
                DrawPuzzle(pagebitmap->canvas(), std::uint8_t(k), float(PreviewFactor));
    }
    overlaybitmap->canvas().Draw(0, 0, *pagebitmap);
    if (page.selectedentry != 0)
        DrawPuzzle(overlaybitmap->canvas(), page.selectedentry, float(PreviewFactor));
    ShowOverlay();
}

void PrintWindow::ShowOverlay()
{
    if (overlaybitmap)
        PaintBox1->canvas().Draw(0, 0, *overlaybitmap);
}

void PrintWindow::Image1Click()
{
    if (!PrintDialog1.Execute(printer, this))
        return;
    printer.SetOrientation(page.landscape ? poLandscape : poPortrait);
    UpdatePrinterInfo();
}

void PrintWindow::pageBtnBtnChange(TKorArrayBtn*, std::uint8_t BtnNr, TBtnStatus status,
                                   TMouseButton)
{
    if (status == stDown && BtnNr == PortraitBtn) {
        RotateToPortrait(page);
        SetPortraitPage();
    } else if (status == stDown && BtnNr == LandscapeBtn) {
        RotateToLandscape(page);
        SetLandscapePage();
    }
    RedrawPage();
}

void PrintWindow::pageBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus)
{
    if (BtnNr > LandscapeBtn)
        return;
    Canvas& c = sender->canvas();
    const TRect r = sender->BtnRect(BtnNr);
    const SheetIcon& icon = PageIcons[BtnNr];
    const int left = r.left + icon.left;
    const int top = r.top + icon.top;
    const int right = r.left + icon.right;
    const int bottom = r.top + icon.bottom;
    c.Brush = {SheetIconColour, bsSolid};
    c.FillRect({left, top, right, bottom});
    c.Pen = {clBlack, 2};
    c.Polyline({{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

void PrintWindow::printbtnClick()
{
    // A PDF file is never written over without a dialog's confirmation: the print dialog's
    // choice serves one document, then the save dialog asks, starting at the last file.
    if (printer.PrintsToPdf() && !printer.PdfFileChosen()) {
        const std::optional<std::string> path = PdfDialog.Execute(
                printer.PdfPath().empty() ? std::string(DefaultPagePdf) : printer.PdfPath());
        if (!path) {
            ShowMessage("nothing printed");
            return;
        }
        printer.SetPdfPath(*path);
    }
    const float f = PrintFactor(page.printerpagewidth, page.printerpageheight, page.landscape);
    printer.SetOrientation(page.landscape ? poLandscape : poPortrait);
    ShowMessage("printing");
    // Paints only: a click let through here would start a second job inside this one.
    ProcessMessages(TPumpMode::PaintsOnly);
    page.selectedentry = 0; // the preview keeps its marks until the next redraw

    const bool toPdf = printer.PrintsToPdf();
    const std::string name = toPdf ? PdfFileName(printer.PdfPath())
                                   : printer.Printers()[std::size_t(printer.PrinterIndex())];
    if (f <= 0) {
        ShowErrorBox("The printer \"" + name + "\" reports no page size.", this);
        ShowMessage("nothing printed");
        return;
    }
    if (!printer.BeginDoc()) {
        ShowErrorBox(toPdf ? "The file \"" + printer.PdfPath() + "\" cannot be written."
                           : "Printing on \"" + name + "\" could not start.",
                     this);
        ShowMessage("nothing printed");
        return;
    }
    DrawPrintedPage(printer.canvas(), page, f, optionscheck->isChecked());
    printer.EndDoc();
    ShowMessage(toPdf ? "puzzle(s) written to " + name : "puzzle(s) send to printer");
}

void PrintWindow::SpeedButton1Click() { SetModalResult(mrOk); }

void PrintWindow::optionscheckClick() { RedrawPage(); }

void PrintWindow::scaleRotBtnChange(TKor7RotationBtn*, std::uint8_t position)
{
    page.printscale = ScaleOfPosition(position);
    scaleLabel->setText(QString::fromStdString(ScaleText(page.printscale)));
    RedrawPage();
}

void PrintWindow::deleteBtnClick()
{
    if (DeleteSelectedEntry(page))
        RedrawPage();
}

void PrintWindow::clearBtnClick()
{
    ClearPage(page);
    if (!pagebitmap)
        return;
    DrawPageGrid(pagebitmap->canvas());
    overlaybitmap->canvas().Draw(0, 0, *pagebitmap);
    ShowOverlay();
}

void PrintWindow::PaintBox1MouseDown(int x, int y)
{
    if (PressOnPage(page, x, y))
        RedrawPage();
}

void PrintWindow::PaintBox1MouseMove(int x, int y)
{
    if (!DragOnPage(page, x, y))
        return;
    // Only the dragged puzzle is drawn again; the rest of the page waits in pagebitmap.
    overlaybitmap->canvas().Draw(0, 0, *pagebitmap);
    DrawPuzzle(overlaybitmap->canvas(), page.selectedentry, float(PreviewFactor));
    ShowOverlay();
}

void PrintWindow::PaintBox1MouseUp()
{
    ReleaseOnPage(page);
    RedrawPage();
}

void PrintWindow::PaintBox1Paint() { ShowOverlay(); }

void PrintWindow::FrameControl(const QWidget* control)
{
    const int left = control->x();
    const int top = control->y();
    const int width = control->width();
    const int height = control->height();
    Canvas& c = canvas();
    c.Pen = {FrameColour, 1};
    c.Polyline({{left - 1, top - 1},
                {left - 1, top + height},
                {left + width, top + height},
                {left + width, top - 1},
                {left - 1, top - 1}});
}

void PrintWindow::FormPaint()
{
    FrameControl(Image1);
    FrameControl(PaintBox1);
}

void PrintWindow::FormKeyDown(int key)
{
    if (key == vkEscape)
        SetModalResult(mrOk);
}

void PrintWindow::KeyDown(int& key, TShiftState) { FormKeyDown(key); }

std::string PrintWindow::Message() const { return msglabel->text().toStdString(); }

void PrintWindow::ShowMessage(const std::string& text)
{
    msglabel->setText(QString::fromStdString(text));
}
