#include "platform/pdf_document.h"

#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>

QPageSize PaperPageSize(TPaperSize paper)
{
    static constexpr QPageSize::PageSizeId ids[] = {QPageSize::A4, QPageSize::Letter};
    return QPageSize(ids[paper]);
}

TPaperSize LocalePaper()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? psLetter : psA4;
}

PdfDocument::PdfDocument(const std::string& path, TPaperSize paper)
    : writer_(std::make_unique<QPdfWriter>(QString::fromStdString(path)))
{
    writer_->setCreator("Kelvaro");
    writer_->setPageSize(PaperPageSize(paper));
    writer_->setResolution(PdfResolution);
}

PdfDocument::~PdfDocument() { EndDoc(); }

int PdfDocument::PageWidth() const { return writer_->width(); }

int PdfDocument::PageHeight() const { return writer_->height(); }

bool PdfDocument::BeginDoc()
{
    if (canvas_)
        return false;
    canvas_ = ::Canvas::Begin(*writer_);
    return canvas_ != nullptr;
}

void PdfDocument::NewPage()
{
    if (canvas_)
        writer_->newPage();
}

void PdfDocument::EndDoc()
{
    if (!canvas_)
        return;
    canvas_->End();
    canvas_.reset();
}

::Canvas& PdfDocument::canvas() { return *canvas_; }
