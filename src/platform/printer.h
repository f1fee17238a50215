#pragma once
// The printer: its list, the current one, page size and orientation, and one document at a time
// with a canvas on the page. Besides the installed printers there is always "PDF", a PDF file
// on the paper of the locale at 600 dots an inch; with no printer installed it is the only one.
// The choice lasts as long as the object, and so does the PDF file last chosen.

#include "base/write_result.h"
#include "platform/canvas.h"
#include "platform/pdf_document.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QPrinter;
class QTemporaryFile;

enum class PageOrientation { Portrait, Landscape };

inline constexpr char PdfPrinterName[] = "PDF";

class Printer
{
public:
    // What puts a PDF document in its file, whole: the bytes are made aside first.
    using FileWriter = std::function<WriteResult(const std::string& path, std::string_view bytes)>;

    explicit Printer(FileWriter writeFile);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Names of the installed printers, then PdfPrinterName.
    const std::vector<std::string>& printers() const { return names_; }
    int printerIndex() const { return index_; }
    void setPrinterIndex(int index); // 0 <= index < Printers().size()
    bool printsToPdf() const;

    // The PDF file last chosen; empty before the first. A file set here or chosen in the print
    // dialog takes the next document; after that the choice must be made again (the window
    // asks), so that nothing is overwritten without a dialog's confirmation.
    const std::string& pdfPath() const { return pdfPath_; }
    bool pdfFileChosen() const { return pdfFileChosen_; }
    void setPdfPath(const std::string& path); // also chooses the PDF file as the printer

    // Printable area in printer pixels, for the current orientation. Not while printing.
    int pageWidth() const;
    int pageHeight() const;
    PageOrientation orientation() const;
    void setOrientation(PageOrientation orientation); // not while printing
    void setPaper(PaperSize paper);                   // not while printing

    // Drawing on canvas() is valid between beginDocument and endDocument; (0, 0) is the top left
    // of the printable area. beginDocument is false when the document cannot begin, also when it
    // would go to a PDF file that was not chosen. endDocument sends the page out; a PDF file is
    // made aside and given whole to the file writer.
    bool beginDocument();
    WriteResult endDocument();
    bool printing() const { return canvas_ != nullptr; }
    ::Canvas& canvas(); // while printing

    QPrinter& qtPrinter() { return *printer_; } // for the print dialog
    void takeDialogChoice();                    // after the print dialog changed qtPrinter()

private:
    void select(int index);
    int pdfIndex() const { return int(names_.size()) - 1; }

    std::vector<std::string> names_;
    int index_ = 0;
    FileWriter writeFile_;
    std::string pdfPath_;
    bool pdfFileChosen_ = false;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<::Canvas> canvas_;
    std::unique_ptr<QTemporaryFile> pdfDraft_; // the PDF being printed, until it is whole
};
