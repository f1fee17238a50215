#pragma once
// The debug log: the trace operation and the hidden window that can save a log to a text file.
// Tracing is switched off, so the window's memo only ever holds what is put there by hand.

#include "platform/dialogs.h"
#include "platform/form.h"

#include <string>

class QPlainTextEdit;
class QPushButton;

// Accepts one trace line and discards it. (From inside a GameView implementation, which has a
// member of the same name, call it as ::AddDebugLine.)
void AddDebugLine(const std::string& line);

// Created hidden at start-up, after the main window and the print window; never shown by the
// program itself.
class DebugWindow : public Form
{
public:
    explicit DebugWindow(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1; // the log, one line per entry
    QPushButton* BitBtn1;  // "save"
    SaveDialog SaveDialog1;

    // Writes every line of Memo1, each followed by a line end, to the file chosen in
    // SaveDialog1; a cancel writes nothing. A file that cannot be written is reported in an
    // error box, and a file that was there stays as it was.
    void BitBtn1Click();
};
