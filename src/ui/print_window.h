#pragma once
// The print window: the preview of the print page, where puzzles are arranged by dragging, the
// page turned and the scale set, and the page printed. Created hidden at start-up; the main
// window's "print" opens it modally through ShowPrintForm, which it registers for itself.

#include "controls/button_array.h"
#include "controls/rotary_drum.h"
#include "layout/print_page.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"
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
    LinkPicture* Image1; // the printer: click to choose one
    QLabel* Label1;
    QLabel* StaticText1; // printer name
    QLabel* Label5;
    QLabel* StaticText3; // page height in printer pixels
    QLabel* Label3;
    QLabel* StaticText2; // page width in printer pixels
    QLabel* Label7;
    TKorArrayBtn* pageBtn; // 0 portrait, 1 landscape
    QPushButton* printbtn;
    QPushButton* SpeedButton1; // "close"
    QCheckBox* optionscheck;
    TKor7RotationBtn* scaleRotBtn;
    QLabel* Label6;
    QLabel* scaleLabel;
    QPushButton* deleteBtn;
    QPushButton* clearBtn;
    QLabel* Label2;
    PaintBox* PaintBox1; // the preview: only ever shows overlaybitmap
    QLabel* msglabel;
    QLabel* Label4;
    PrintDialog PrintDialog1;
    PdfSaveDialog PdfDialog; // where "print" writes when the printer is a PDF file

    // The choice of the print dialog stays as long as the window.
    ::Printer printer;
    TPrintPage page; // the puzzles on the page, kept from one opening to the next

    // The sheet with its grid and every puzzle but the selected one, and a copy of it with the
    // selected puzzle and its marks on top. Both 15 bits per pixel, made by the first opening.
    std::unique_ptr<Bitmap> pagebitmap;
    std::unique_ptr<Bitmap> overlaybitmap;

    // Copies the puzzle onto the page, shows the window modally and returns when it closes;
    // afterwards nothing is selected.
    void ShowPrintForm(const TPuzzle& puzzle);

    void UpdatePrinterInfo();
    void SetPortraitPage();
    void SetLandscapePage();
    void RedrawPage();
    // A puzzle at factor f; on overlaybitmap with the selection marks.
    void DrawPuzzle(Canvas& canvas, std::uint8_t k, float f);

    // Handlers, named after their part and event.
    void Image1Click();
    void pageBtnBtnChange(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status,
                          TMouseButton button);
    void pageBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status);
    void printbtnClick();
    void SpeedButton1Click();
    void optionscheckClick();
    void scaleRotBtnChange(TKor7RotationBtn* sender, std::uint8_t position);
    void deleteBtnClick();
    void clearBtnClick();
    void PaintBox1MouseDown(int x, int y);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseUp();
    void PaintBox1Paint();
    void FormKeyDown(int key);
    void FormPaint() override;

    // The message line as it stands.
    std::string Message() const;
    void ShowMessage(const std::string& text);

protected:
    void KeyDown(int& key, TShiftState shift) override;

private:
    void CreateParts();
    void ConnectParts();
    // A one-pixel outline just outside a part, on the window.
    void FrameControl(const QWidget* control);
    void SetSheet(int width, int height, TPrinterOrientation orientation, std::uint8_t pageButton);
    void ShowOverlay();
};
