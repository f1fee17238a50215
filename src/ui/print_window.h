#pragma once
// The print window: the preview of the print page, where puzzles are arranged by dragging, the
// page turned and the scale set, and the page printed. Created hidden at start-up; the main
// window's "print" opens it modally through showPrintWindow, which it registers for itself.

#include "controls/button_array.h"
#include "controls/rotary_drum.h"
#include "layout/print_page.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"
#include "io/replace_file.h"
#include "platform/form.h"
#include "platform/paint_box.h"
#include "platform/printer.h"
#include "ui/pdf_export.h"

#include <cstdint>
#include <memory>
#include <string>

class LinkPicture;
class QCheckBox;
class QLabel;
class QPushButton;

class PrintWindow final : public Form
{
public:
    explicit PrintWindow(QWidget* parent = nullptr);
    ~PrintWindow() override;

    // The parts, in the window's own order. Qt owns the widgets.
    LinkPicture* printerPicture; // the printer: click to choose one
    QLabel* printerTitle;
    QLabel* printerName; // printer name
    QLabel* heightTitle;
    QLabel* pageHeight; // page height in printer pixels
    QLabel* widthTitle;
    QLabel* pageWidth; // page width in printer pixels
    QLabel* orientationTitle;
    ButtonArray* pageButtons; // 0 portrait, 1 landscape
    QPushButton* printButton;
    QPushButton* closeButton; // "close"
    QCheckBox* optionsCheck;
    RotaryDrum* scaleDrum;
    QLabel* scaleTitle;
    QLabel* scaleLabel;
    QPushButton* deleteButton;
    QPushButton* clearAllButton;
    QLabel* pageTitle;
    PaintBox* preview; // the preview: only ever shows overlayPicture
    QLabel* messageLine;
    QLabel* escapeHint;
    PrintDialog printDialog;
    PdfSaveDialog pdfDialog; // where "print" writes when the printer is a PDF file

    // The choice of the print dialog stays as long as the window.
    ::Printer printer {replaceFileContents};
    PrintPage page; // the puzzles on the page, kept from one opening to the next

    // The sheet with its grid and every puzzle but the selected one, and a copy of it with the
    // selected puzzle and its marks on top. Both 15 bits per pixel, made by the first opening.
    std::unique_ptr<Bitmap> pagePicture;
    std::unique_ptr<Bitmap> overlayPicture;

    // Copies the puzzle onto the page, shows the window modally and returns when it closes;
    // afterwards nothing is selected.
    void showPrintWindow(const Puzzle& puzzle);

    void updatePrinterInfo();
    void setPortraitPage();
    void setLandscapePage();
    void redrawPage();
    // A puzzle at factor f; on overlayPicture with the selection marks.
    void drawPuzzle(Canvas& canvas, std::uint8_t k, float f);

    // Handlers, named after their part and event.
    void printerPictureClicked();
    void pageButtonChanged(ButtonArray* sender, std::uint8_t index, ButtonState status,
                           MouseButton button);
    void paintPageButton(ButtonArray* sender, std::uint8_t index, ButtonState status);
    void printClicked();
    void closeClicked();
    void optionsClicked();
    void scaleTurned(RotaryDrum* sender, std::uint8_t position);
    void deleteClicked();
    void clearClicked();
    void previewMouseDown(int x, int y);
    void previewMouseMove(int x, int y);
    void previewMouseUp();
    void previewPaint();
    void formKeyDown(int key);
    void paintForm() override;

    // The message line as it stands.
    std::string message() const;
    void showMessage(const std::string& text);

protected:
    void keyDown(int& key, ShiftState shift) override;
    // Tab and the arrows move through the controls, unlike in the main window.
    bool focusNextPrevChild(bool next) override;

private:
    // The keyboard's way through the controls: their order, and what a key does to the one
    // that has the focus; true when it took the key.
    void makeControlsFocusable();
    bool keyOnFocusedControl(int key);
    QMetaObject::Connection focusWatch_;
    void createParts();
    void connectParts();
    // A one-pixel outline just outside a part, on the window.
    void frameControl(const QWidget* control);
    void setSheet(int width, int height, PageOrientation orientation, std::uint8_t pageButton);
    void showOverlay();
};
