#include "platform/dialogs.h"

#include "platform/printer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

DialogAnswer& TestAnswer()
{
    static DialogAnswer answer;
    return answer;
}

// As the user would get it from the dialog: a name without an extension takes the default one.
std::string WithDefaultExt(const std::string& path, const std::string& defaultExt)
{
    if (defaultExt.empty() || !QFileInfo(QString::fromStdString(path)).suffix().isEmpty())
        return path;
    return path + "." + defaultExt;
}

std::optional<std::string> RunFileDialog(FileDialogRequest request, QWidget* parent,
                                         bool overwritePrompt)
{
    if (TestAnswer()) {
        std::optional<std::string> path = TestAnswer()(request);
        if (path)
            *path = WithDefaultExt(*path, request.defaultExt);
        return path;
    }
    QFileDialog dialog(parent, QString::fromStdString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QString::fromStdString(request.filter));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExt));
    if (!request.fileName.empty()) {
        const QFileInfo start(QString::fromStdString(request.fileName));
        if (!start.isRelative())
            dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    if (request.kind == FileDialogRequest::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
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

void SetDialogTestAnswer(DialogAnswer answer) { TestAnswer() = std::move(answer); }

bool OpenDialog::Execute(QWidget* parent)
{
    auto path = RunFileDialog({FileDialogRequest::Open, Title, Filter, DefaultExt, FileName},
                              parent, false);
    if (!path)
        return false;
    FileName = *path;
    return true;
}

bool SaveDialog::Execute(QWidget* parent)
{
    auto path = RunFileDialog({FileDialogRequest::Save, Title, Filter, DefaultExt, FileName},
                              parent, OverwritePrompt);
    if (!path)
        return false;
    FileName = *path;
    return true;
}

bool PrintDialog::Execute(Printer& printer, QWidget* parent)
{
    if (TestAnswer()) {
        std::optional<std::string> name =
                TestAnswer()({FileDialogRequest::Print, "", "", "", printer.PdfPath()});
        if (!name)
            return false;
        const auto& names = printer.Printers();
        const auto named = std::find(names.begin(), names.end(), *name);
        if (named != names.end())
            printer.SetPrinterIndex(int(named - names.begin()));
        else
            printer.SetPdfPath(*name);
        return true;
    }
    QPrinter& qprinter = printer.QtPrinter();
    if (printer.PrintsToPdf() && !printer.PdfPath().empty())
        qprinter.setOutputFileName(QString::fromStdString(printer.PdfPath()));
    QPrintDialog dialog(&qprinter, parent);
    // One page: no ranges, no copies to collate; the page size and a PDF file are the choices.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printer.TakeDialogChoice();
    return true;
}
