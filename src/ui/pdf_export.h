#pragma once
// "Export PDF...": the current puzzle alone on a page of a PDF file, and the dialog that asks
// where PDF files go, for the export and for printing to a PDF file.

#include "model/game.h"
#include "platform/dialogs.h"

#include <optional>
#include <string>

class QWidget;

// Asks where a PDF file goes, starting at `suggested`; tests answer with a path or a cancel.
class PdfPathDialog
{
public:
    virtual ~PdfPathDialog() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> execute(const std::string& suggested) = 0;
};

// The windows' own: a save dialog for PDF files that asks before it overwrites one. A bare
// suggested name starts in the home folder.
class PdfSaveDialog final : public PdfPathDialog
{
public:
    PdfSaveDialog(QWidget* parent, const std::string& title);
    std::optional<std::string> execute(const std::string& suggested) override;

private:
    QWidget* parent_;
    SaveDialog dialog_;
};

// Asks for the file, starting at `name`.pdf ("puzzle.pdf" when the puzzle has no name), and
// writes the puzzle on one page as the print job draws it: at the centre of a portrait sheet at
// its natural size, with the options when the board shows them, on the locale's paper. Gives
// the message line: "exported: FILE", "PDF not exported" after a cancel, "cannot write FILE:
// REASON" (FILE without its folder). A failed write leaves the old file as it was.
std::string exportPdf(const Game& g, const std::string& name, PdfPathDialog& dialog);

// The file's name without its folder.
std::string pdfFileName(const std::string& path);
