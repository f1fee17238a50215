#include "platform/printer.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdlib>

namespace {

constexpr int PdfResolution = 600;

} // namespace

Printer::Printer()
{
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names_.push_back(name.toStdString());
    if (names_.empty())
        names_.push_back("PDF: " + PdfPath());
    const std::string preferred = QPrinterInfo::defaultPrinterName().toStdString();
    int index = 0;
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == preferred)
            index = int(i);
    Select(index);
}

Printer::~Printer()
{
    if (Printing())
        EndDoc();
}

bool Printer::PrintsToPdf() const { return QPrinterInfo::availablePrinterNames().isEmpty(); }

std::string Printer::PdfPath() const
{
    if (const char* path = std::getenv("KELVARO_PRINT_PDF"); path && *path)
        return path;
    return QDir::home().filePath("kelvaro-print.pdf").toStdString();
}

void Printer::Select(int index)
{
    const QPageLayout::Orientation orientation =
            printer_ ? printer_->pageLayout().orientation() : QPageLayout::Portrait;
    index_ = index;
    if (PrintsToPdf()) {
        printer_ = std::make_unique<QPrinter>();
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageSize(QPageSize(QPageSize::A4)); // it does not follow the locale
        printer_->setResolution(PdfResolution);
    } else {
        printer_ = std::make_unique<QPrinter>(
                QPrinterInfo::printerInfo(QString::fromStdString(names_[index])),
                QPrinter::HighResolution);
    }
    printer_->setPageOrientation(orientation);
}

void Printer::SetPrinterIndex(int index)
{
    if (index != index_ && index >= 0 && index < int(names_.size()))
        Select(index);
}

void Printer::TakeDialogChoice()
{
    if (PrintsToPdf())
        return;
    const std::string chosen = printer_->printerName().toStdString();
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == chosen)
            index_ = int(i);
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

bool Printer::BeginDoc()
{
    if (Printing())
        return false;
    if (PrintsToPdf())
        printer_->setOutputFileName(QString::fromStdString(PdfPath()));
    canvas_ = std::make_unique<::Canvas>(*printer_);
    if (!canvas_->Active()) {
        canvas_.reset();
        return false;
    }
    return true;
}

void Printer::EndDoc()
{
    if (!canvas_)
        return;
    canvas_->End();
    canvas_.reset();
}

::Canvas& Printer::canvas() { return *canvas_; }
