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
    for (int i = 0; i < PdfIndex(); ++i)
        if (names_[std::size_t(i)] == preferred)
            index = i;
    Select(index);
}

Printer::~Printer()
{
    if (Printing())
        EndDoc();
}

bool Printer::PrintsToPdf() const { return index_ == PdfIndex(); }

void Printer::Select(int index)
{
    const QPageLayout::Orientation orientation =
            printer_ ? printer_->pageLayout().orientation() : QPageLayout::Portrait;
    index_ = index;
    if (PrintsToPdf()) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        // A PDF's paper does not follow the locale by itself.
        printer_->setPageSize(PaperPageSize(LocalePaper()));
        printer_->setResolution(PdfResolution);
    } else {
        printer_ = std::make_unique<QPrinter>(
                QPrinterInfo::printerInfo(QString::fromStdString(names_[std::size_t(index)])),
                QPrinter::HighResolution);
    }
    printer_->setPageOrientation(orientation);
}

void Printer::SetPrinterIndex(int index)
{
    if (index != index_ && index >= 0 && index < int(names_.size()))
        Select(index);
}

void Printer::SetPdfPath(const std::string& path)
{
    SetPrinterIndex(PdfIndex());
    pdfPath_ = path;
    pdfFileChosen_ = true;
}

void Printer::TakeDialogChoice()
{
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        index_ = PdfIndex();
        pdfPath_ = printer_->outputFileName().toStdString();
        pdfFileChosen_ = !pdfPath_.empty();
        return;
    }
    const std::string chosen = printer_->printerName().toStdString();
    for (int i = 0; i < PdfIndex(); ++i)
        if (names_[std::size_t(i)] == chosen)
            index_ = i;
}

int Printer::PageWidth() const { return printer_->width(); }

int Printer::PageHeight() const { return printer_->height(); }

TPrinterOrientation Printer::Orientation() const
{
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape
                                                                          : poPortrait;
}

void Printer::SetOrientation(TPrinterOrientation orientation)
{
    printer_->setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape
                                                            : QPageLayout::Portrait);
}

void Printer::SetPaper(TPaperSize paper) { printer_->setPageSize(PaperPageSize(paper)); }

bool Printer::BeginDoc()
{
    if (Printing())
        return false;
    if (PrintsToPdf()) {
        if (!pdfFileChosen_)
            return false;
        pdfFileChosen_ = false;
        printer_->setOutputFormat(QPrinter::PdfFormat); // whatever the name ends in
        printer_->setOutputFileName(QString::fromStdString(pdfPath_));
    }
    canvas_ = ::Canvas::Begin(*printer_);
    return canvas_ != nullptr;
}

void Printer::EndDoc()
{
    if (!canvas_)
        return;
    canvas_->End();
    canvas_.reset();
}

::Canvas& Printer::canvas() { return *canvas_; }
