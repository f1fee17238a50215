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
    std::string defaultExtension;
    std::string fileName; // the file the dialog starts at; empty for none
};

// The answer: a path (UTF-8) for the file dialogs; for the print dialog one of the printer's
// names (PdfPrinterName too), or else the path of a PDF file to print to; nullopt for cancel.
// An empty function shows the real dialogs again.
using DialogAnswer = std::function<std::optional<std::string>(const FileDialogRequest&)>;
void setDialogTestAnswer(DialogAnswer answer);

class OpenDialog
{
public:
    std::string title;
    std::string filter;           // as Qt writes it: "futoshiki puzzle (*.futo)"
    std::string defaultExtension; // without the dot; added to a name that has no extension
    std::string fileName; // where the dialog starts; the chosen path after a confirmed Execute

    bool execute(QWidget* parent = nullptr); // false when cancelled
};

class SaveDialog
{
public:
    std::string title;
    std::string filter;
    std::string defaultExtension;
    bool overwritePrompt = true;
    std::string fileName; // before Execute: the name offered; after: the chosen path

    bool execute(QWidget* parent = nullptr);
};

// Lets the user choose the printer and its settings, or a PDF file to print to; on confirm the
// printer has them.
class PrintDialog
{
public:
    bool execute(Printer& printer, QWidget* parent = nullptr);
};
