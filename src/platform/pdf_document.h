#pragma once
// A PDF file of pages drawn through a canvas, without a printer or a window: A4 or Letter at
// 600 dots an inch, inside the margins a printer's PDF has. A QGuiApplication must exist (the
// offscreen platform will do).

#include "platform/canvas.h"

#include <memory>
#include <string>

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
    PdfDocument(const std::string& path, PaperSize paper);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Printable area of a page in device pixels.
    int pageWidth() const;
    int pageHeight() const;

    // Drawing on canvas() is valid between beginDocument and endDocument, (0, 0) at the top left of
    // the printable area. beginDocument is false when the file cannot be written.
    bool beginDocument();
    void newPage();
    void endDocument();
    ::Canvas& canvas();

private:
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<::Canvas> canvas_;
};
