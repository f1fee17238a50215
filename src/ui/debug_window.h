#pragma once
// The debug log: the program's trace lines and the window that shows them and saves them to a
// text file. Trace lines go to the logging category "kelvaro.trace"; a debug window collects
// them while it exists, and nothing else prints them. The window is created hidden at start-up;
// Help > Debug log shows it.

#include "platform/dialogs.h"
#include "platform/form.h"

#include <QLoggingCategory>

#include <string>

class QPlainTextEdit;
class QPushButton;

Q_DECLARE_LOGGING_CATEGORY(traceLog)

// One trace line, UTF-8.
void addDebugLine(const std::string& line);

// Shows the debug window, when there is one.
void showDebugLog();

class DebugWindow : public Form
{
public:
    explicit DebugWindow(QWidget* parent = nullptr);
    ~DebugWindow() override;

    QPlainTextEdit* log;     // one line per entry; the oldest go beyond MaxLogLines
    QPushButton* saveButton; // "save"
    SaveDialog saveDialog;

    static constexpr int MaxLogLines = 10000;

    // Writes every line of the log, each followed by a line end, to the file chosen in the
    // save dialog; a cancel writes nothing. A file that cannot be written is reported in an
    // error box, and a file that was there stays as it was.
    void saveClicked();
};
