/*
 * Turns changes to the page into pictures and print jobs. The handlers alter `page` and then
 * usually call redrawPage, which paints the grid and the unselected puzzles into one bitmap,
 * copies that to a second and adds the selected puzzle there. Painting the preview then means no
 * more than copying the second bitmap, and a drag repeats just the copy and one puzzle. Both
 * bitmaps are created by the first showPrintWindow, so code that may run earlier tests them for
 * null. Printing bypasses the bitmaps and draws `page` straight onto the printer's canvas.
 */
#include "ui/print_window.h"

#include "io/replace_file.h"

#include "platform/message_box.h"
#include "platform/message_pump.h"
#include "platform/widgets.h"
#include "ui/link_picture.h"
#include "ui/menu_commands.h"
#include "print/print_job.h"
#include "print/puzzle_drawing.h"
#include "platform/zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <vector>

// The pictures live in a static library: nothing pulls them into the program unless someone
// asks for them by name. Registering twice is harmless.
static QImage loadPrinterPicture()
{
    // The macro declares a function of its own and must therefore be used outside a namespace,
    // which is why this loader is not in the unnamed one below.
    Q_INIT_RESOURCE(resources);
    return QImage(":/printer.png").convertToFormat(QImage::Format_ARGB32);
}

namespace {

constexpr int ClientWidth = 803;
constexpr int ClientHeight = 825;
constexpr Colour FrameColour = 0x000001;
constexpr Colour SheetIconColour = 0xE0FFFF;
// These two are the button indexes in the array and also the indexes into PageIcons, so the three
// must stay in step.
constexpr std::uint8_t PortraitButton = 0;
constexpr std::uint8_t LandscapeButton = 1;
constexpr int PreviewLeft = 16;
constexpr int PreviewTop = 96;
constexpr char DefaultPagePdf[] = "puzzles.pdf"; // in the home folder

// Heights are those of the characters, without internal leading.
Font arial(int height, FontStyles style = 0, Colour colour = Colours::Black)
{
    // The minus sign asks for character height, so callers pass plain positive sizes: arial(15)
    // gives -15.
    return {"arial", -height, style, colour};
}

// The little sheet on each page button, relative to the button's top left.
struct SheetIcon
{
    int left, top, right, bottom;
};
// Both sheets are centred in a button of 50 by 50: the upright one is 20 by 30, the lying one 30
// by 20, and both have their middle at 25, 25.
constexpr SheetIcon PageIcons[2] = {
        {15, 10, 35, 40}, // portrait: upright
        {10, 15, 40, 35}, // landscape: lying
};

// Returns the label it was given, so that creating, styling and storing fit in one expression.
QLabel* styledLabel(QLabel* label, const Font& font)
{
    label->setTextFormat(Qt::PlainText); // "<ESC>" is not a tag
    setWidgetFont(label, font);
    return label;
}

QPushButton* styledButton(QPushButton* button, const Font& font)
{
    setWidgetFont(button, font);
    return button;
}

// "0.0#": one decimal at least, two at most, in the locale's manner.
std::string scaleText(float scale)
{
    // Rounding to whole hundredths comes first, so a carry reaches the whole part: 1.999 becomes
    // 200 and then "2.0", not "1.100". The digits are taken with / and %, which needs a scale that
    // is not negative.
    const long hundredths = std::lround(double(scale) * 100);
    const long whole = hundredths / 100;
    const long fraction = hundredths % 100;
    std::string text = std::to_string(whole) + QLocale().decimalPoint().toStdString();
    text += char('0' + fraction / 10);
    // 1.25 gives a fraction of 25 and both digits, 1.5 gives 50 and drops the zero, 1.05 gives 5
    // and keeps the leading zero as "1.05".
    if (fraction % 10 != 0)
        text += char('0' + fraction % 10);
    return text;
}

} // namespace

// createParts must run before connectParts, which uses the widget pointers it fills in.
// Registering the opener comes last, when the window is complete.
PrintWindow::PrintWindow(QWidget* parent) : Form(parent), pdfDialog(this, "print to PDF file")
{
    setClientSize(ClientWidth, ClientHeight);
    setCaption("printform");
    setColour(Colours::ButtonFace);
    setWindowFont({"sans-serif", -11, 0, Colours::Black});
    setPosition(871, 108);
    createParts();
    connectParts();
    setShowPrintWindow([this](const Puzzle& puzzle) { showPrintWindow(puzzle); });
}

PrintWindow::~PrintWindow()
{
    disconnect(focusWatch_); // the focus moves on while the controls go
    // The registered function holds `this`, so it must not outlive the window.
    setShowPrintWindow(nullptr);
}

void PrintWindow::createParts()
{
    printerPicture = new LinkPicture(this, 16, 24, loadPrinterPicture(), "choose the printer");
    printerTitle = styledLabel(makeLabel(this, {72, 16, 41, 17}, "printer"), arial(15));
    printerName =
            styledLabel(makeStaticText(this, {72, 40, 297, 25}, ""), arial(16, FontStyle::Bold));
    heightTitle = styledLabel(makeLabel(this, {384, 32, 34, 15}, "height"), arial(12));
    pageHeight = styledLabel(makeStaticText(this, {424, 24, 58, 25}, "", true), arial(13));
    widthTitle = styledLabel(makeLabel(this, {384, 64, 29, 15}, "width"), arial(12));
    pageWidth = styledLabel(makeStaticText(this, {424, 56, 58, 25}, "", true), arial(13));
    orientationTitle =
            styledLabel(makeLabel(this, {504, 8, 89, 15}, "page orientation"), arial(12));

    pageButtons = new ButtonArray(this);
    pageButtons->setButtonShape(ButtonShape::Flat);
    pageButtons->setButtonEdge(1);
    pageButtons->setRows(1);
    pageButtons->setColumns(2);
    pageButtons->setButtonWidth(50);
    pageButtons->setButtonHeight(50);
    pageButtons->setButtonSpacing(5);
    pageButtons->setBorder(0);
    pageButtons->setColour(Colours::ButtonFace);
    // The width follows from the settings above: two buttons of 50 and one gap of 5 make 105.
    pageButtons->setBounds(496, 28, 105, 50);

    printButton = styledButton(makeSpeedButton(this, {624, 32, 65, 33}, "print"),
                               arial(19, FontStyle::Bold));
    closeButton = styledButton(makeSpeedButton(this, {712, 32, 73, 33}, "close"),
                               arial(19, 0, Colours::Green));
    optionsCheck = makeCheckBox(this, {712, 96, 73, 17}, "options");
    setWidgetFont(optionsCheck, arial(15));

    scaleDrum = new RotaryDrum(this);
    scaleDrum->setColour(Colours::ButtonFace);
    scaleDrum->setBounds(712, 152, 30, 100);
    scaleDrum->setOrientation(Orientation::Vertical);
    scaleDrum->setTopLeftBorderColour(0x404040);
    scaleDrum->setBottomRightBorderColour(0x808080);
    scaleDrum->setBackgroundColour(0xC0C0C0);
    scaleDrum->setBorderWidth(2);
    scaleDrum->setNotchWidth(5);
    scaleDrum->setNotchSpacing(5);
    scaleDrum->setNotchColour(0);
    // The drum is set up before connectParts gives it an onChange, so nothing here can reach
    // scaleTurned and alter the page's scale.
    scaleDrum->setPosition(10);
    scaleDrum->setMaximum(15);
    scaleDrum->setPixelsPerStep(10);

    scaleTitle = styledLabel(makeLabel(this, {752, 160, 31, 16}, "scale"), arial(13));
    // The knob stands at 1.25, but the page starts at 1: the first turn sets the scale.
    scaleLabel = styledLabel(makeStaticText(this, {752, 184, 41, 25}, "1", true), arial(16));
    deleteButton = styledButton(makeSpeedButton(this, {712, 280, 81, 33}, "delete"),
                                arial(19, FontStyle::Bold, Colours::Fuchsia));
    clearAllButton = styledButton(makeSpeedButton(this, {712, 328, 81, 33}, "clear all"),
                                  arial(19, FontStyle::Bold, Colours::Red));
    pageTitle = styledLabel(makeLabel(this, {16, 72, 32, 17}, "page"), arial(15));

    preview = new PaintBox(this);
    preview->setColour(Colours::White);
    // This square is a temporary size; setSheet gives the preview its real one at each opening and
    // each turn of the page.
    preview->setBounds(PreviewLeft, PreviewTop, 675, 675);

    messageLine = styledLabel(makeLabel(this, {16, 784, 673, 25}, ""), arial(16));
    escapeHint = styledLabel(makeLabel(this, {696, 792, 104, 17}, "<ESC> to close"), arial(15));
}

void PrintWindow::connectParts()
{
    using namespace std::placeholders;
    printerPicture->onClick = [this] { printerPictureClicked(); };
    pageButtons->onButtonChange = std::bind(&PrintWindow::pageButtonChanged, this, _1, _2, _3, _4);
    pageButtons->onButtonPaint = std::bind(&PrintWindow::paintPageButton, this, _1, _2, _3);
    pageButtons->invalidate(); // it painted its buttons before the icons were known
    scaleDrum->onChange = std::bind(&PrintWindow::scaleTurned, this, _1, _2);
    makeControlsFocusable();
    connect(printButton, &QPushButton::clicked, this, [this] { printClicked(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { closeClicked(); });
    connect(optionsCheck, &QCheckBox::clicked, this, [this] { optionsClicked(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { deleteClicked(); });
    connect(clearAllButton, &QPushButton::clicked, this, [this] { clearClicked(); });
    preview->onPaint = [this] { previewPaint(); };
    // The handler drops the mouse button and the shift state, so neither makes a difference to how
    // a press is treated.
    preview->onMouseDown = [this](MouseButton, ShiftState, int x, int y) {
        previewMouseDown(x, y);
    };
    preview->onMouseMove = [this](ShiftState, int x, int y) { previewMouseMove(x, y); };
    preview->onMouseUp = [this](MouseButton, ShiftState, int, int) { previewMouseUp(); };
}

void PrintWindow::showPrintWindow(const Puzzle& puzzle)
{
    // The bitmaps must exist before the page is set below, because setSheet gives them their size
    // and skips them while they are null.
    if (!pagePicture) {
        pagePicture = std::make_unique<Bitmap>(PixelFormat::Rgb15);
        overlayPicture = std::make_unique<Bitmap>(PixelFormat::Rgb15);
    }
    // `page` survives from the last opening, so its orientation is applied again to the bitmaps,
    // the printer, the buttons and the preview. The puzzles are not rotated, as they already lie
    // the right way for it.
    if (page.landscape)
        setLandscapePage();
    else
        setPortraitPage();
    updatePrinterInfo();
    // A full page does not stop the window from opening: the user sees the message and can still
    // delete, arrange or print what is there.
    showMessage(addPuzzleToPage(page, puzzle) ? "move puzzle to empty place on page"
                                              : "page is full");
    redrawPage();
    optionsCheck->setFocus(); // the written start: the box holds the keyboard
    // Blocks here until closeClicked or Escape sets a modal result.
    showModal();
    page.selectedEntry = 0;
}

void PrintWindow::updatePrinterInfo()
{
    // The sizes are copied into `page`, where printClicked takes them for its factor. Whoever
    // changes the printer or its orientation has to call this afterwards, or the labels and the
    // factor keep the old sizes.
    page.printerPageWidth = printer.pageWidth();
    page.printerPageHeight = printer.pageHeight();
    pageWidth->setText(QString::number(page.printerPageWidth));
    pageHeight->setText(QString::number(page.printerPageHeight));
    // The index is used unchecked, so printerIndex() must name an entry of the list.
    printerName->setText(
            QString::fromStdString(printer.printers()[std::size_t(printer.printerIndex())]));
}

// The shared part of both orientations. It leaves `page` its orientation flag and its puzzle
// positions; the callers look after those.
void PrintWindow::setSheet(int width, int height, PageOrientation orientation,
                           std::uint8_t pageButton)
{
    if (pagePicture) {
        pagePicture->setSize(width, height);
        overlayPicture->setSize(width, height);
    }
    // The orientation goes to the printer first, so that the sizes read next are those after the
    // turn.
    printer.setOrientation(orientation);
    updatePrinterInfo();
    pageButtons->setButtonDown(pageButton);
    preview->setBounds(PreviewLeft, PreviewTop, width, height);
    // The frame round the preview is drawn on the window by paintForm, so the window itself must
    // be painted again when the preview changes size.
    invalidate();
}

// Moves no puzzles: a real turn calls rotateToPortrait first, while reopening a page that is
// already upright needs no rotation.
void PrintWindow::setPortraitPage()
{
    setSheet(previewPixels(PageShortSide), previewPixels(PageLongSide), PageOrientation::Portrait,
             PortraitButton);
    page.landscape = false;
}

void PrintWindow::setLandscapePage()
{
    setSheet(previewPixels(PageLongSide), previewPixels(PageShortSide), PageOrientation::Landscape,
             LandscapeButton);
    page.landscape = true;
}

void PrintWindow::drawPuzzle(Canvas& canvas, std::uint8_t k, float f)
{
    ::drawPuzzle(canvas, page, k, f, optionsCheck->isChecked());
    // The canvas is recognised by its address, so the marks go with the overlay and never into
    // pagePicture, where a later drag could not remove them.
    if (overlayPicture && &canvas == &overlayPicture->canvas())
        drawSelectionMarks(canvas, page, k);
}

void PrintWindow::redrawPage()
{
    // Before the first opening there is nothing to draw on.
    if (!pagePicture)
        return;
    {
        // The enclosing block ends the batch before pagePicture is copied to the overlay.
        Canvas::Batch batch(pagePicture->canvas());
        drawPageGrid(pagePicture->canvas());
        // Entries count from 1, which leaves 0 free to mean that nothing is selected. The counter
        // is an int, as a std::uint8_t would wrap to 0 after 255 and might never pass the count.
        for (int k = 1; k <= page.entryCount; ++k)
            if (k != page.selectedEntry)
                drawPuzzle(pagePicture->canvas(), std::uint8_t(k), float(PreviewFactor));
    }
    overlayPicture->canvas().draw(0, 0, *pagePicture);
    // Drawn last, the selected puzzle lies over the others wherever they overlap.
    if (page.selectedEntry != 0)
        drawPuzzle(overlayPicture->canvas(), page.selectedEntry, float(PreviewFactor));
    showOverlay();
}

void PrintWindow::showOverlay()
{
    if (overlayPicture)
        preview->canvas().draw(0, 0, *overlayPicture);
}

void PrintWindow::printerPictureClicked()
{
    // Cancelling the dialog leaves the labels and the page sizes as they were.
    if (!printDialog.execute(printer, this))
        return;
    // The page's orientation decides, not the one the dialog may have left in the printer. It is
    // set before the sizes are read again.
    printer.setOrientation(page.landscape ? PageOrientation::Landscape : PageOrientation::Portrait);
    updatePrinterInfo();
}

void PrintWindow::pageButtonChanged(ButtonArray*, std::uint8_t index, ButtonState status,
                                    MouseButton)
{
    // Other states, such as a button coming up, turn nothing and lead only to the redraw below.
    // The puzzles are rotated before the sheet is set, because the set function changes
    // page.landscape at its end.
    if (status == ButtonState::Down && index == PortraitButton) {
        rotateToPortrait(page);
        setPortraitPage();
    } else if (status == ButtonState::Down && index == LandscapeButton) {
        rotateToLandscape(page);
        setLandscapePage();
    }
    redrawPage();
}

void PrintWindow::paintPageButton(ButtonArray* sender, std::uint8_t index, ButtonState)
{
    // PageIcons has two entries, so a higher index has no picture to draw.
    if (index > LandscapeButton)
        return;
    Canvas& c = sender->canvas();
    const Rect r = sender->buttonRect(index);
    const SheetIcon& icon = PageIcons[index];
    const int left = r.left + icon.left;
    const int top = r.top + icon.top;
    const int right = r.left + icon.right;
    const int bottom = r.top + icon.bottom;
    // The sheet is filled before it is outlined, so the two-pixel pen stays whole on top of the
    // fill.
    c.brush = {SheetIconColour, BrushStyle::Solid};
    c.fillRect({left, top, right, bottom});
    c.pen = {Colours::Black, 2};
    c.polyline({{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

void PrintWindow::printClicked()
{
    // A PDF file is never written over without a dialog's confirmation: the print dialog's
    // choice serves one document, then the save dialog asks, starting at the last file.
    if (printer.printsToPdf() && !printer.pdfFileChosen()) {
        // With no earlier file the dialog starts at the default name. Cancelling returns before
        // the printer or the selection has been touched.
        const std::optional<std::string> path = pdfDialog.execute(
                printer.pdfPath().empty() ? std::string(DefaultPagePdf) : printer.pdfPath());
        if (!path) {
            showMessage("nothing printed");
            return;
        }
        printer.setPdfPath(*path);
    }
    // Uses the sizes stored by the last updatePrinterInfo; a result of zero or less means there is
    // no usable page size and is handled below, once the name for the message is known.
    const float f = printFactor(page.printerPageWidth, page.printerPageHeight, page.landscape);
    printer.setOrientation(page.landscape ? PageOrientation::Landscape : PageOrientation::Portrait);
    showMessage("printing");
    // Paints only: a click let through here would start a second job inside this one.
    processMessages(PumpMode::PaintsOnly);
    page.selectedEntry = 0; // the preview keeps its marks until the next redraw

    const bool toPdf = printer.printsToPdf();
    // One name for the later messages: the file's name for a PDF, otherwise the chosen printer's.
    const std::string name = toPdf ? pdfFileName(printer.pdfPath())
                                   : printer.printers()[std::size_t(printer.printerIndex())];
    // Tested before beginDocument, so that no document is opened that could not be drawn.
    if (f <= 0) {
        showErrorBox("The printer \"" + name + "\" reports no page size.", this);
        showMessage("nothing printed");
        return;
    }
    // When the document does not begin, the function returns without calling endDocument.
    if (!printer.beginDocument()) {
        showErrorBox(toPdf ? "The file \"" + printer.pdfPath() + "\" cannot be written."
                           : "Printing on \"" + name + "\" could not start.",
                     this);
        showMessage("nothing printed");
        return;
    }
    drawPrintedPage(printer.canvas(), page, f, optionsCheck->isChecked());
    // Writing can still fail at the very end, so success is reported only after this result, which
    // also carries the reason for a failure.
    if (const WriteResult sent = printer.endDocument(); !sent) {
        showErrorBox(toPdf ? "The file \"" + printer.pdfPath()
                                     + "\" cannot be written: " + sent.reason + "."
                           : "Printing on \"" + name + "\" failed: " + sent.reason + ".",
                     this);
        showMessage("nothing printed");
        return;
    }
    showMessage(toPdf ? "puzzle(s) written to " + name : "puzzle(s) send to printer");
}

// Setting the modal result ends showModal, and showPrintWindow then clears the selection.
void PrintWindow::closeClicked() { setModalResult(ModalResult::Ok); }

// The box's state is read while a puzzle is drawn, so redrawing is all that a change needs.
void PrintWindow::optionsClicked() { redrawPage(); }

// The scale belongs to the page, not to a single puzzle, so the whole page is redrawn. Position
// 10, for example, stands for 1.25 and is shown as "1.25".
void PrintWindow::scaleTurned(RotaryDrum*, std::uint8_t position)
{
    page.scale = scaleOfPosition(position);
    scaleLabel->setText(QString::fromStdString(scaleText(page.scale)));
    redrawPage();
}

void PrintWindow::deleteClicked()
{
    // With nothing deleted the picture is still right and is left alone.
    if (deleteSelectedEntry(page))
        redrawPage();
}

void PrintWindow::clearClicked()
{
    clearPage(page);
    if (!pagePicture)
        return;
    // An emptied page is just the grid, so it is drawn directly and copied, without redrawPage's
    // pass over the entries.
    drawPageGrid(pagePicture->canvas());
    overlayPicture->canvas().draw(0, 0, *pagePicture);
    showOverlay();
}

void PrintWindow::previewMouseDown(int x, int y)
{
    // The redraw does more than show the marks: it takes the newly selected puzzle out of
    // pagePicture. Without it a drag would leave a second copy standing at the old place.
    if (pressOnPage(page, x, y))
        redrawPage();
}

void PrintWindow::previewMouseMove(int x, int y)
{
    // A move that drags nothing ends here, so merely passing over the preview costs no drawing.
    if (!dragOnPage(page, x, y))
        return;
    // Only the dragged puzzle is drawn again; the rest of the page waits in pagePicture.
    overlayPicture->canvas().draw(0, 0, *pagePicture);
    drawPuzzle(overlayPicture->canvas(), page.selectedEntry, float(PreviewFactor));
    showOverlay();
}

void PrintWindow::previewMouseUp()
{
    releaseOnPage(page);
    // Redraws after every release, whatever releaseOnPage did to the page, so both bitmaps match
    // it again.
    redrawPage();
}

void PrintWindow::previewPaint() { showOverlay(); }

void PrintWindow::frameControl(const QWidget* control)
{
    const QRect written = writtenGeometry(*control);
    const int left = written.x();
    const int top = written.y();
    const int width = written.width();
    const int height = written.height();
    Canvas& c = canvas();
    c.pen = {FrameColour, 1};
    // A part covers the pixels from left to left + width - 1, so the lines at left - 1 and left +
    // width fall just outside it and are not hidden by the part. The printer picture at 16, 24
    // gets its corner at 15, 23.
    c.polyline({{left - 1, top - 1},
                {left - 1, top + height},
                {left + width, top + height},
                {left + width, top - 1},
                {left - 1, top - 1}});
}

void PrintWindow::paintForm()
{
    frameControl(printerPicture);
    frameControl(preview);
    // The controls drawn by hand show the keyboard's focus by a frame around them.
    for (const QWidget* control :
         {static_cast<QWidget*>(printerPicture), static_cast<QWidget*>(pageButtons),
          static_cast<QWidget*>(scaleDrum)})
        if (control->hasFocus()) {
            Canvas& c = canvas();
            c.pen = {Colours::Black, 1};
            const QRect written = writtenGeometry(*control);
            // Two free pixels remain between the part and this frame, which keeps it clear of
            // frameControl's line. The drum at 712, 152 with a size of 30 by 100 gets a frame from
            // 709, 149 to 744, 254.
            const int left = written.x() - 3;
            const int top = written.y() - 3;
            const int right = written.x() + written.width() + 2;
            const int bottom = written.y() + written.height() + 2;
            c.polyline({{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
        }
}

void PrintWindow::formKeyDown(int key)
{
    if (key == KeyCode::Escape)
        setModalResult(ModalResult::Ok);
}

// The focused control has the first say. A key it takes is set to 0 to mark it as used; Escape is
// never taken there and so reaches formKeyDown.
void PrintWindow::keyDown(int& key, ShiftState)
{
    if (keyOnFocusedControl(key))
        key = 0;
    else
        formKeyDown(key);
}

// Names QWidget's version outright and so passes over the one in Form.
bool PrintWindow::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void PrintWindow::makeControlsFocusable()
{
    // Tab only: a click leaves the focus where it was, as the pictures were drawn.
    const std::vector<QWidget*> order = {printerPicture, pageButtons, printButton,  closeButton,
                                         optionsCheck,   scaleDrum,   deleteButton, clearAllButton};
    for (QWidget* control : order)
        control->setFocusPolicy(Qt::TabFocus);
    // Each call places one control after its predecessor, so the pairs must be linked from first
    // to last to form a single chain.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    focusWatch_ =
            connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
                // Either side may be null, when the focus comes from or goes to another program.
                // Testing both catches the focus entering the window as well as leaving it.
                if ((from && from->window() == this) || (to && to->window() == this))
                    invalidate(); // the focus frame moves
            });
}

// The order of the tests matters: the page buttons and the drum use the arrows themselves, and
// only after them do arrows move the focus.
bool PrintWindow::keyOnFocusedControl(int key)
{
    QWidget* focused = focusWidget();
    // With no control focused, the key is left to the form.
    if (!focused || focused == this)
        return false;
    const bool forward = key == KeyCode::Right || key == KeyCode::Down;
    const bool arrow = forward || key == KeyCode::Left || key == KeyCode::Up;
    const bool press = key == KeyCode::Space || key == KeyCode::Return;
    if (focused == pageButtons && arrow) {
        pageButtons->click(forward ? 1 : 0); // landscape on the right
        return true;
    }
    if (focused == scaleDrum && arrow) {
        const bool up = key == KeyCode::Up || key == KeyCode::Right;
        // Computed as int so that a step down from 0 gives -1 and is clamped to 0; in a
        // std::uint8_t it would become 255. At 15 a step up stays at 15.
        const int position =
                std::clamp(scaleDrum->position() + (up ? 1 : -1), 0, int(scaleDrum->maximum()));
        scaleDrum->setPosition(std::uint8_t(position));
        // Called by hand so that the label and the page follow the new position.
        scaleTurned(scaleDrum, scaleDrum->position());
        return true;
    }
    if (focused == printerPicture && press) {
        printerPictureClicked();
        return true;
    }
    // The cast gives null for controls that are not Qt buttons. The options box is one, so Space
    // and Return toggle it like a click.
    if (auto* button = qobject_cast<QAbstractButton*>(focused); button && press) {
        button->click();
        return true;
    }
    if (arrow) {
        // Right and down go to the next control in the tab chain, left and up to the previous one.
        QWidget::focusNextPrevChild(forward);
        return true;
    }
    return false;
}

std::string PrintWindow::message() const { return messageLine->text().toStdString(); }

void PrintWindow::showMessage(const std::string& text)
{
    messageLine->setText(QString::fromStdString(text));
}
