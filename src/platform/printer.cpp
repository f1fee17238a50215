#include "platform/printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

Printer::Printer()
{
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names_.push_back(name.toStdString());
    names_.push_back(PdfPrinterName);
    const std::string preferred = QPrinterInfo::defaultPrinterName().toStdString();
    int index = 0;
    for (int i = 0; i < pdfIndex(); ++i)
        if (names_[std::size_t(i)] == preferred)
            index = i;
    select(index);
}

Printer::~Printer()
{
    if (printing())
        endDocument();
}

bool Printer::printsToPdf() const { return index_ == pdfIndex(); }

void Printer::select(int index)
{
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
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        index_ = pdfIndex();
        pdfPath_ = printer_->outputFileName().toStdString();
        pdfFileChosen_ = !pdfPath_.empty();
        return;
    }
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
        pdfFileChosen_ = false;
        printer_->setOutputFormat(QPrinter::PdfFormat); // whatever the name ends in
        printer_->setOutputFileName(QString::fromStdString(pdfPath_));
    }
    canvas_ = ::Canvas::openOn(*printer_);
    return canvas_ != nullptr;
}

void Printer::endDocument()
{
    if (!canvas_)
        return;
    canvas_->finish();
    canvas_.reset();
}

::Canvas& Printer::canvas() { return *canvas_; }
