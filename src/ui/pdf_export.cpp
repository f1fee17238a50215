/*
 * Exports one puzzle to a PDF file and reports the outcome as a message line. exportPdf gets the
 * path through the PdfPathDialog interface, puts the puzzle on a fresh page and passes it to the
 * print job's writer. PdfSaveDialog is the implementation that shows a save dialog, set up once
 * and given a new starting name on each run.
 */
#include "ui/pdf_export.h"

#include "print/print_job.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr char PdfFilter[] = "PDF document (*.pdf)";
constexpr char PdfExtension[] = "pdf";
constexpr char UnnamedPuzzle[] = "puzzle";

} // namespace

PdfSaveDialog::PdfSaveDialog(QWidget* parent, const std::string& title) : parent_(parent)
{
    dialog_.title = title;
    dialog_.filter = PdfFilter;
    dialog_.defaultExtension = PdfExtension;
    dialog_.overwritePrompt = true;
}

std::optional<std::string> PdfSaveDialog::execute(const std::string& suggested)
{
    const QString start = QString::fromStdString(suggested);
    // "easy.pdf" becomes that name inside the home folder; an absolute path goes in unchanged.
    dialog_.fileName =
            QFileInfo(start).isRelative() ? QDir::home().filePath(start).toStdString() : suggested;
    if (!dialog_.execute(parent_))
        return std::nullopt;
    return dialog_.fileName;
}

std::string pdfFileName(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

std::string exportPdf(const Game& g, const std::string& name, PdfPathDialog& dialog)
{
    const std::optional<std::string> path =
            dialog.execute((name.empty() ? UnnamedPuzzle : name) + "." + PdfExtension);
    if (!path)
        return "PDF not exported";
    PrintPage page;
    addPuzzleToPage(page, g.puzzle); // at the centre, at scale 1
    if (const WriteResult written =
                writePdfPages(*path, {&page, 1}, localePaper(), g.play.showOptions);
        !written)
        return "cannot write " + pdfFileName(*path) + ": " + written.reason;
    return "exported: " + pdfFileName(*path);
}
