/*
 * Runs the open, save and print dialogs, or lets a test answer stand in for the user. Opening and
 * saving share one routine, which takes a request and returns the chosen path or nothing; a path
 * is stored in fileName only after a choice. Printing takes its own route, since its result goes
 * into the Printer. The test answer is looked up at each run, so setting it affects the dialogs
 * run afterwards.
 */
#include "platform/dialogs.h"

#include "platform/printer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

DialogAnswer& testAnswer()
{
    static DialogAnswer answer;
    return answer;
}

// As the user would get it from the dialog: a name without an extension takes the default one.
std::string withDefaultExt(const std::string& path, const std::string& defaultExtension)
{
    // The suffix is what follows the last dot: with the default futo, board becomes board.futo,
    // while board.txt stays as it is.
    if (defaultExtension.empty() || !QFileInfo(QString::fromStdString(path)).suffix().isEmpty())
        return path;
    return path + "." + defaultExtension;
}

std::optional<std::string> runFileDialog(FileDialogRequest request, QWidget* parent,
                                         bool overwritePrompt)
{
    if (testAnswer()) {
        std::optional<std::string> path = testAnswer()(request);
        if (path)
            *path = withDefaultExt(*path, request.defaultExtension);
        return path;
    }
    QFileDialog dialog(parent, QString::fromStdString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QString::fromStdString(request.filter));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (!request.fileName.empty()) {
        const QFileInfo start(QString::fromStdString(request.fileName));
        // A relative name only preselects the file; the folder is then left to the dialog.
        if (!start.isRelative())
            dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    if (request.kind == FileDialogRequest::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt's option is the negative one, so the flag is inverted.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !overwritePrompt);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

} // namespace

void setDialogTestAnswer(DialogAnswer answer) { testAnswer() = std::move(answer); }

bool OpenDialog::execute(QWidget* parent)
{
    // The braces fill FileDialogRequest by position, so the order here must follow its field
    // declarations.
    auto path = runFileDialog({FileDialogRequest::Open, title, filter, defaultExtension, fileName},
                              parent, false);
    if (!path)
        return false;
    fileName = *path;
    return true;
}

bool SaveDialog::execute(QWidget* parent)
{
    auto path = runFileDialog({FileDialogRequest::Save, title, filter, defaultExtension, fileName},
                              parent, overwritePrompt);
    // A cancel leaves fileName as it was, so the next run offers the same name.
    if (!path)
        return false;
    fileName = *path;
    return true;
}

bool PrintDialog::execute(Printer& printer, QWidget* parent)
{
    if (testAnswer()) {
        std::optional<std::string> name =
                testAnswer()({FileDialogRequest::Print, "", "", "", printer.pdfPath()});
        if (!name)
            return false;
        const auto& names = printer.printers();
        // A name from the printer list selects that printer by its index; anything else is taken
        // as a PDF path.
        const auto named = std::find(names.begin(), names.end(), *name);
        if (named != names.end())
            printer.setPrinterIndex(int(named - names.begin()));
        else
            printer.setPdfPath(*name);
        return true;
    }
    QPrinter& qprinter = printer.qtPrinter();
    if (printer.printsToPdf() && !printer.pdfPath().empty())
        qprinter.setOutputFileName(QString::fromStdString(printer.pdfPath()));
    QPrintDialog dialog(&qprinter, parent);
    // One page: no ranges, no copies to collate; the page size and a PDF file are the choices.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // QPrintDialog puts the accepted settings into the QPrinter, so the Printer takes them over
    // only here; a cancel has already returned.
    printer.takeDialogChoice();
    return true;
}
