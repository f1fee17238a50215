#include "ui/puzzle_dialogs.h"

PuzzleOpenDialog::PuzzleOpenDialog(QWidget* parent) : parent_(parent)
{
    dialog_.Filter = OpenPuzzleFilter;
    dialog_.DefaultExt = PuzzleExtension;
}

std::optional<std::string> PuzzleOpenDialog::Execute()
{
    if (!dialog_.Execute(parent_))
        return std::nullopt;
    return dialog_.FileName;
}

PuzzleSaveDialog::PuzzleSaveDialog(QWidget* parent) : parent_(parent)
{
    dialog_.Filter = PuzzleFilter;
    dialog_.DefaultExt = PuzzleExtension;
    dialog_.OverwritePrompt = true;
}

std::optional<std::string> PuzzleSaveDialog::Execute()
{
    if (!dialog_.Execute(parent_))
        return std::nullopt;
    return dialog_.FileName;
}
