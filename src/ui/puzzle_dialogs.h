#pragma once
// The window's open and save dialogs for puzzle files, as the puzzle files ask for them.

#include "io/path_dialog.h"
#include "platform/dialogs.h"

class QWidget;

inline constexpr char PuzzleFilter[] = "futoshiki puzzle (*.futo)";
// Opening takes the puzzle texts too.
inline constexpr char OpenPuzzleFilter[] =
        "futoshiki puzzle (*.futo);;puzzle text (*.txt);;all files (*)";
inline constexpr char PuzzleExtension[] = "futo";

class PuzzleOpenDialog final : public PathDialog
{
public:
    explicit PuzzleOpenDialog(QWidget* parent);
    std::optional<std::string> execute() override;

private:
    QWidget* parent_;
    OpenDialog dialog_;
};

// Asks before it overwrites an existing file.
class PuzzleSaveDialog final : public PathDialog
{
public:
    explicit PuzzleSaveDialog(QWidget* parent);
    std::optional<std::string> execute() override;

private:
    QWidget* parent_;
    SaveDialog dialog_;
};
