#pragma once
// The printer: its list, the current one, page size and orientation, and one document at a time
// with a canvas on the page. A machine without any printer prints to a PDF file (A4, 600 dpi):
// the path in KELVARO_PRINT_PDF, else ~/kelvaro-print.pdf, read when a document begins.

#include "platform/canvas.h"

#include <memory>
#include <string>
#include <vector>

class QPrinter;

enum TPrinterOrientation { poPortrait, poLandscape };

class Printer
{
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Names of the installed printers, or one name for the PDF file when there is none.
    const std::vector<std::string>& Printers() const { return names_; }
    int PrinterIndex() const { return index_; }
    void SetPrinterIndex(int index); // 0 <= index < Printers().size()
    bool PrintsToPdf() const;
    std::string PdfPath() const;

    // Printable area in printer pixels, for the current orientation. Not while printing.
    int PageWidth() const;
    int PageHeight() const;
    TPrinterOrientation Orientation() const;
    void SetOrientation(TPrinterOrientation orientation); // not while printing

    // Drawing on canvas() is valid between BeginDoc and EndDoc; (0, 0) is the top left of the
    // printable area. EndDoc sends the page out. Returns false when the document cannot begin.
    bool BeginDoc();
    void EndDoc();
    bool Printing() const { return canvas_ != nullptr; }
    ::Canvas& canvas(); // while printing

    QPrinter& QtPrinter() { return *printer_; } // for the print dialog
    void TakeDialogChoice();                    // after the print dialog changed QtPrinter()

private:
    void Select(int index);

    std::vector<std::string> names_;
    int index_ = 0;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<::Canvas> canvas_;
};
