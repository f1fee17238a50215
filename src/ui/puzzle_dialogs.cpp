/*
 * Two thin wrappers set up the platform's file dialogs for puzzle files and turn a cancelled
 * dialog into an empty optional.
 */
#include "ui/puzzle_dialogs.h"

PuzzleOpenDialog::PuzzleOpenDialog(QWidget* parent) : parent_(parent)
{
    dialog_.filter = OpenPuzzleFilter;
    dialog_.defaultExtension = PuzzleExtension;
}

std::optional<std::string> PuzzleOpenDialog::execute()
{
    // fileName is read only after the dialog has been accepted.
    if (!dialog_.execute(parent_))
        return std::nullopt;
    return dialog_.fileName;
}

PuzzleSaveDialog::PuzzleSaveDialog(QWidget* parent) : parent_(parent)
{
    dialog_.filter = PuzzleFilter;
    dialog_.defaultExtension = PuzzleExtension;
    dialog_.overwritePrompt = true;
}

std::optional<std::string> PuzzleSaveDialog::execute()
{
    if (!dialog_.execute(parent_))
        return std::nullopt;
    return dialog_.fileName;
}
