/*
 * Writes PDF pages into a byte array through a buffer and a Qt PDF writer. The canvas exists only
 * between beginDocument and endDocument, and its presence is what marks a document as open.
 */
#include "platform/pdf_document.h"

#include <QBuffer>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>

QPageSize paperPageSize(PaperSize paper)
{
    static constexpr QPageSize::PageSizeId ids[] = {QPageSize::A4, QPageSize::Letter};
    // The array is indexed by the enum's value, so its order must match PaperSize.
    return QPageSize(ids[static_cast<int>(paper)]);
}

PaperSize localePaper()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? PaperSize::Letter
                                                                      : PaperSize::A4;
}

// The comma expression opens the buffer before the writer is built on it. Members are declared in
// order of dependence, so each outlives those that use it.
PdfDocument::PdfDocument(PaperSize paper)
    : buffer_(std::make_unique<QBuffer>(&bytes_)),
      writer_((buffer_->open(QIODevice::WriteOnly), std::make_unique<QPdfWriter>(buffer_.get())))
{
    writer_->setCreator("Kelvaro");
    writer_->setPageSize(paperPageSize(paper));
    writer_->setResolution(PdfResolution);
}

PdfDocument::~PdfDocument() { endDocument(); }

int PdfDocument::pageWidth() const { return writer_->width(); }

int PdfDocument::pageHeight() const { return writer_->height(); }

bool PdfDocument::beginDocument()
{
    if (canvas_)
        return false;
    canvas_ = ::Canvas::openOn(*writer_);
    return canvas_ != nullptr;
}

void PdfDocument::newPage()
{
    if (canvas_)
        writer_->newPage();
}

bool PdfDocument::endDocument()
{
    if (!canvas_)
        return false;
    // finish() needs the canvas alive; after the reset a second call returns false.
    const bool finished = canvas_->finish();
    canvas_.reset();
    return finished;
}

::Canvas& PdfDocument::canvas() { return *canvas_; }
