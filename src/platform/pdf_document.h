#pragma once
// A PDF document of pages drawn through a canvas, without a printer or a window: A4 or Letter at
// 600 dots an inch, inside the margins a printer's PDF has. It is made in memory; whoever wants
// a file writes its bytes as a whole file, so that a failing disk never leaves half a PDF. A
// QGuiApplication must exist (the offscreen platform will do).

#include "platform/canvas.h"

#include <QByteArray>

#include <memory>

class QBuffer;
class QPageSize;
class QPdfWriter;

enum class PaperSize { A4, Letter };

inline constexpr int PdfResolution = 600; // dots an inch

QPageSize paperPageSize(PaperSize paper);

// The paper of the user's locale: Letter where it measures in US units, A4 elsewhere.
PaperSize localePaper();

class PdfDocument
{
public:
    explicit PdfDocument(PaperSize paper);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Printable area of a page in device pixels.
    int pageWidth() const;
    int pageHeight() const;

    // Drawing on canvas() is valid between beginDocument and endDocument, (0, 0) at the top left
    // of the printable area. beginDocument is false when no drawing can begin; endDocument false
    // when the document could not be finished.
    bool beginDocument();
    void newPage();
    bool endDocument();
    ::Canvas& canvas();

    // The document's bytes once it has ended.
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<::Canvas> canvas_;
};
