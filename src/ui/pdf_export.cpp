#include "ui/pdf_export.h"

#include "ui/print_job.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr char PdfFilter[] = "PDF document (*.pdf)";
constexpr char PdfExtension[] = "pdf";
constexpr char UnnamedPuzzle[] = "puzzle";

} // namespace

PdfSaveDialog::PdfSaveDialog(QWidget* parent, const std::string& title) : parent_(parent)
{
    dialog_.Title = title;
    dialog_.Filter = PdfFilter;
    dialog_.DefaultExt = PdfExtension;
    dialog_.OverwritePrompt = true;
}

std::optional<std::string> PdfSaveDialog::Execute(const std::string& suggested)
{
    const QString start = QString::fromStdString(suggested);
    dialog_.FileName =
            QFileInfo(start).isRelative() ? QDir::home().filePath(start).toStdString() : suggested;
    if (!dialog_.Execute(parent_))
        return std::nullopt;
    return dialog_.FileName;
}

std::string PdfFileName(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

std::string ExportPdf(const TGame& g, const std::string& name, PdfPathDialog& dialog)
{
    const std::optional<std::string> path =
            dialog.Execute((name.empty() ? UnnamedPuzzle : name) + "." + PdfExtension);
    if (!path)
        return "PDF not exported";
    TPrintPage page;
    AddPuzzleToPage(page, g); // at the centre, at scale 1
    if (!WritePdfPages(*path, {&page, 1}, LocalePaper(), g.showoptions))
        return "cannot write " + PdfFileName(*path);
    return "exported: " + PdfFileName(*path);
}
