/*
 * Prints one document at a time, either on an installed printer or into a PDF file. Selecting an
 * entry builds a new QPrinter, and beginDocument opens a canvas on it that endDocument finishes. A
 * PDF goes to a temporary file first, and its bytes reach the file writer only when the document
 * was finished and read back without error. The canvas pointer tells whether printing is under
 * way.
 */
#include "platform/printer.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

Printer::Printer(FileWriter writeFile) : writeFile_(std::move(writeFile))
{
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names_.push_back(name.toStdString());
    // Must stay last, because pdfIndex() is taken from the length of the list.
    names_.push_back(PdfPrinterName);
    const std::string preferred = QPrinterInfo::defaultPrinterName().toStdString();
    // Without a matching default the first entry is taken; with no printer installed, 0 is the PDF
    // entry itself.
    int index = 0;
    for (int i = 0; i < pdfIndex(); ++i)
        if (names_[std::size_t(i)] == preferred)
            index = i;
    select(index);
}

Printer::~Printer()
{
    // An open PDF document is still handed to the file writer here, so whatever the writer uses
    // must outlive this object. The result is dropped.
    if (printing())
        endDocument();
}

bool Printer::printsToPdf() const { return index_ == pdfIndex(); }

void Printer::select(int index)
{
    // A new QPrinter starts with its own layout, so the orientation is carried over from the old
    // one; the first call has none and uses portrait.
    const QPageLayout::Orientation orientation =
            printer_ ? printer_->pageLayout().orientation() : QPageLayout::Portrait;
    index_ = index;
    if (printsToPdf()) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        // A PDF's paper does not follow the locale by itself.
        printer_->setPageSize(paperPageSize(localePaper()));
        printer_->setResolution(PdfResolution);
    } else {
        printer_ = std::make_unique<QPrinter>(
                QPrinterInfo::printerInfo(QString::fromStdString(names_[std::size_t(index)])),
                QPrinter::HighResolution);
    }
    printer_->setPageOrientation(orientation);
}

void Printer::setPrinterIndex(int index)
{
    // Selecting the current printer again would rebuild it and lose its paper setting, so that is
    // ignored, as is an index out of range.
    if (index != index_ && index >= 0 && index < int(names_.size()))
        select(index);
}

void Printer::setPdfPath(const std::string& path)
{
    setPrinterIndex(pdfIndex());
    pdfPath_ = path;
    pdfFileChosen_ = true;
}

void Printer::takeDialogChoice()
{
    // Only the index is updated here, not through select(), which would replace the QPrinter and
    // lose what the dialog set on it.
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        index_ = pdfIndex();
        pdfPath_ = printer_->outputFileName().toStdString();
        pdfFileChosen_ = !pdfPath_.empty();
        return;
    }
    // A name that is not in the list leaves the index as it was.
    const std::string chosen = printer_->printerName().toStdString();
    for (int i = 0; i < pdfIndex(); ++i)
        if (names_[std::size_t(i)] == chosen)
            index_ = i;
}

int Printer::pageWidth() const { return printer_->width(); }

int Printer::pageHeight() const { return printer_->height(); }

PageOrientation Printer::orientation() const
{
    return printer_->pageLayout().orientation() == QPageLayout::Landscape
            ? PageOrientation::Landscape
            : PageOrientation::Portrait;
}

void Printer::setOrientation(PageOrientation orientation)
{
    printer_->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
}

void Printer::setPaper(PaperSize paper) { printer_->setPageSize(paperPageSize(paper)); }

bool Printer::beginDocument()
{
    if (printing())
        return false;
    if (printsToPdf()) {
        if (!pdfFileChosen_)
            return false;
        // The choice is used up even if the document then fails to begin.
        pdfFileChosen_ = false;
        // Qt writes the file as it goes; the chosen one is replaced only by a whole document.
        pdfDraft_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath("kelvaro-XXXXXX.pdf"));
        if (!pdfDraft_->open()) {
            pdfDraft_.reset();
            return false;
        }
        printer_->setOutputFormat(QPrinter::PdfFormat); // whatever the name ends in
        printer_->setOutputFileName(pdfDraft_->fileName());
    }
    canvas_ = ::Canvas::openOn(*printer_);
    // Dropping the draft also deletes its temporary file; for an installed printer there is none.
    if (!canvas_)
        pdfDraft_.reset();
    return canvas_ != nullptr;
}

WriteResult Printer::endDocument()
{
    if (!canvas_)
        return {false, "no document"};
    const bool finished = canvas_->finish();
    canvas_.reset();
    if (!pdfDraft_)
        return {finished, finished ? "" : "the printer did not take the document"};
    // Held locally from here on, so the temporary file is removed on every return and the next
    // document starts without a draft.
    const std::unique_ptr<QTemporaryFile> draft = std::move(pdfDraft_);
    if (!finished)
        return {false, "the PDF document could not be made"};
    draft->seek(0);
    const QByteArray bytes = draft->readAll();
    if (draft->error() != QFileDevice::NoError)
        return {false, draft->errorString().toStdString()};
    // The view points into bytes, so the writer may use it only during the call.
    return writeFile_(pdfPath_, {bytes.constData(), std::size_t(bytes.size())});
}

::Canvas& Printer::canvas() { return *canvas_; }
