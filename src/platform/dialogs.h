#pragma once
// The open, save and print dialogs. A process-wide test answer stands in for the user, so tests
// run them without showing anything.

#include <functional>
#include <optional>
#include <string>

class QWidget;
class Printer;

struct FileDialogRequest
{
    enum Kind { Open, Save, Print };
    Kind kind = Open;
    std::string title;
    std::string filter;
    std::string defaultExt;
    std::string fileName; // the file the dialog starts at; empty for none
};

// The answer: a path (UTF-8) for the file dialogs; for the print dialog one of the printer's
// names (PdfPrinterName too), or else the path of a PDF file to print to; nullopt for cancel.
// An empty function shows the real dialogs again.
using DialogAnswer = std::function<std::optional<std::string>(const FileDialogRequest&)>;
void SetDialogTestAnswer(DialogAnswer answer);

class OpenDialog
{
public:
    std::string Title;
    std::string Filter;     // as Qt writes it: "futoshiki puzzle (*.futo)"
    std::string DefaultExt; // without the dot; added to a name that has no extension
    std::string FileName;   // where the dialog starts; the chosen path after a confirmed Execute

    bool Execute(QWidget* parent = nullptr); // false when cancelled
};

class SaveDialog
{
public:
    std::string Title;
    std::string Filter;
    std::string DefaultExt;
    bool OverwritePrompt = true;
    std::string FileName; // before Execute: the name offered; after: the chosen path

    bool Execute(QWidget* parent = nullptr);
};

// Lets the user choose the printer and its settings, or a PDF file to print to; on confirm the
// printer has them.
class PrintDialog
{
public:
    bool Execute(Printer& printer, QWidget* parent = nullptr);
};
