// The menu bar above the written window: files, texts, the clipboard, undo and help. Its items
// are enabled by the rules of the written buttons that do the same.

#include "ui/main_window.h"

#include "generator/generator.h"
#include "io/file_name.h"
#include "io/file_results.h"
#include "io/game_id.h"
#include "io/puzzle_file.h"
#include "io/puzzle_formats.h"
#include "io/replace_file.h"
#include "model/checks.h"
#include "model/cursor.h"
#include "platform/dialogs.h"
#include "ui/help_texts.h"
#include "ui/new_puzzle_dialog.h"
#include "ui/pdf_export.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>

#include <filesystem>
#include <functional>
#include <vector>

namespace {

// When an item may be used.
enum class TAllowed {
    Always,
    NotComp,  // as "load": modes new and play
    PlayOnly, // as "save" and "print"
    Undo,
    Redo,
};

struct TMenuItem
{
    const char* menu;              // a new menu starts where this changes
    const char* text;              // nullptr: a separator
    std::vector<const char*> keys; // shortcuts, as QKeySequence reads them
    TAllowed allowed;
    void (TForm1::*command)();
};

// Built on first use: not before the application exists.
const std::vector<TMenuItem>& MenuItems()
{
    static const std::vector<TMenuItem> items = {
            {"&File", "&New puzzle...", {"Ctrl+N"}, TAllowed::NotComp, &TForm1::NewPuzzleCommand},
            {"&File", "&Open...", {"Ctrl+O"}, TAllowed::NotComp, &TForm1::LoadCommand},
            {"&File", "&Save", {"Ctrl+S"}, TAllowed::PlayOnly, nullptr},
            {"&File", "Save &As...", {"Ctrl+Shift+S"}, TAllowed::PlayOnly, nullptr},
            {"&File", nullptr, {}, TAllowed::Always, nullptr},
            {"&File", "&Import text...", {}, TAllowed::NotComp, &TForm1::ImportTextCommand},
            {"&File", "&Export text...", {}, TAllowed::Always, &TForm1::ExportTextCommand},
            {"&File", nullptr, {}, TAllowed::Always, nullptr},
            {"&File", "&Print...", {"Ctrl+P"}, TAllowed::PlayOnly, &TForm1::PrintCommand},
            {"&File", "Export P&DF...", {}, TAllowed::PlayOnly, &TForm1::ExportPdfCommand},
            {"&File", nullptr, {}, TAllowed::Always, nullptr},
            {"&File", "&Quit", {"Ctrl+Q"}, TAllowed::Always, nullptr},
            {"&Edit", "&Undo", {"Ctrl+Z"}, TAllowed::Undo, &TForm1::UndoCommand},
            {"&Edit", "&Redo", {"Ctrl+Shift+Z", "Ctrl+Y"}, TAllowed::Redo, &TForm1::RedoCommand},
            {"&Edit", nullptr, {}, TAllowed::Always, nullptr},
            {"&Edit", "&Copy puzzle", {"Ctrl+C"}, TAllowed::Always, &TForm1::CopyPuzzleCommand},
            {"&Edit", "&Paste puzzle", {"Ctrl+V"}, TAllowed::NotComp, &TForm1::PastePuzzleCommand},
            {"&Help", "&How to play", {"F1"}, TAllowed::Always, nullptr},
            {"&Help", "&Keys", {}, TAllowed::Always, nullptr},
            {"&Help", "&About", {}, TAllowed::Always, nullptr},
    };
    return items;
}

// The item's text as a user reads it: "Save As..." for "Save &As...".
QString PlainText(const char* text) { return QString(text).remove('&'); }

} // namespace

void TForm1::CreateMenuBar()
{
    menuBar = new QMenuBar;
    QMenu* menu = nullptr;
    const char* current = nullptr;
    for (const TMenuItem& item : MenuItems()) {
        if (!current || std::string_view(current) != item.menu) {
            current = item.menu;
            menu = menuBar->addMenu(item.menu);
        }
        if (!item.text) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item.text);
        action->setObjectName(PlainText(item.text));
        QList<QKeySequence> keys;
        for (const char* key : item.keys)
            keys.append(QKeySequence(key));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        if (item.command)
            connect(action, &QAction::triggered, this, [this, &item] { (this->*item.command)(); });
    }
    connect(MenuItem("Save"), &QAction::triggered, this, [this] { SaveCommand(false); });
    connect(MenuItem("Save As..."), &QAction::triggered, this, [this] { SaveCommand(true); });
    connect(MenuItem("Quit"), &QAction::triggered, this, [this] { close(); });
    connect(MenuItem("How to play"), &QAction::triggered, this,
            [this] { QMessageBox::information(this, "How to play", HowToPlayText()); });
    connect(MenuItem("Keys"), &QAction::triggered, this,
            [this] { QMessageBox::information(this, "Keys", KeysText()); });
    connect(MenuItem("About"), &QAction::triggered, this,
            [this] { QMessageBox::about(this, "About Kelvaro", AboutText()); });
    SetMenuBar(menuBar);
}

QAction* TForm1::MenuItem(const std::string& text) const
{
    return menuBar->findChild<QAction*>(QString::fromStdString(text));
}

void TForm1::UpdateMenu()
{
    if (!menuBar)
        return;
    const bool searching = Searching();
    const std::uint8_t mode = model.gamemode;
    for (const TMenuItem& item : MenuItems()) {
        if (!item.text)
            continue;
        bool allowed = true;
        switch (item.allowed) {
        case TAllowed::Always:
            break;
        case TAllowed::NotComp:
            allowed = mode != gmComp;
            break;
        case TAllowed::PlayOnly:
            allowed = mode == gmPlay;
            break;
        case TAllowed::Undo:
            allowed = mode != gmComp && history.CanUndo();
            break;
        case TAllowed::Redo:
            allowed = mode != gmComp && history.CanRedo();
            break;
        }
        // A press of GO takes no other input, the menu's neither; the window still closes.
        const bool quit = std::string_view(item.text) == "&Quit";
        MenuItem(PlainText(item.text).toStdString())->setEnabled(allowed && (!searching || quit));
    }
}

void TForm1::TakePuzzle(const TPuzzle& puzzle, std::uint8_t hintcount, const std::string& caption)
{
    UsePuzzle(model, puzzle, hintcount);
    history.Clear();
    puzzlePath_.clear();
    SetCaption(PuzzleCaption(caption));
    FollowLoadedSize();
    Invalidate();
    UpdateMenu();
}

void TForm1::NewPuzzleCommand()
{
    TNewPuzzleChoice last;
    last.size = newSize_;
    last.level = AllLevels[newLevel_];
    const auto choice = AskNewPuzzle(this, last);
    if (!choice) {
        ShowMessage("not executed");
        return;
    }
    newSize_ = choice->size;
    newLevel_ = std::uint8_t(choice->level);
    const std::uint64_t seed = choice->seed.value_or(ClockSeed());
    const std::string name = GeneratedPuzzleName(choice->size, choice->level, seed);
    TakePuzzle(GeneratePuzzle(choice->size, choice->level, seed), 0, name);
    ShowMessage("new puzzle: " + name);
}

void TForm1::ImportTextCommand()
{
    OpenDialog dialog;
    dialog.Title = "Import puzzle text";
    dialog.Filter = "puzzle text (*.txt);;all files (*)";
    if (!dialog.Execute(this)) {
        ShowMessage("not executed");
        return;
    }
    TReadPuzzle read;
    std::string error;
    if (!ReadPuzzleFile(dialog.FileName, read, error)) {
        ShowMessage(error);
        return;
    }
    const std::string name = std::filesystem::path(dialog.FileName).stem().string();
    TakePuzzle(read.puzzle, read.hintcount, name);
    ShowMessage("imported: " + name);
}

void TForm1::ExportTextCommand()
{
    SaveDialog dialog;
    dialog.Title = "Export puzzle text";
    dialog.Filter = "block text (*.txt);;game ID (*.id)";
    dialog.DefaultExt = "txt";
    const std::string name = PuzzleName();
    dialog.FileName = (name.empty() ? std::string("puzzle") : name) + ".txt";
    if (!dialog.Execute(this)) {
        ShowMessage("not executed");
        return;
    }
    const TPuzzleFormat format = dialog.FileName.ends_with(".txt") ? pfBlock : pfGameID;
    const std::string text = WritePuzzle(model, format);
    if (!ReplaceFileContents(dialog.FileName, reinterpret_cast<const std::uint8_t*>(text.data()),
                             text.size())) {
        ShowMessage("write error");
        return;
    }
    ShowMessage("exported: " + std::filesystem::path(dialog.FileName).filename().string());
}

void TForm1::ExportPdfCommand()
{
    PdfSaveDialog dialog(this, "Export PDF");
    ShowMessage(ExportPdf(model, PuzzleName(), dialog));
}

std::string TForm1::PuzzleName() const
{
    const std::string caption = Caption();
    const std::string prefix = PuzzleCaption("");
    return caption.starts_with(prefix) ? caption.substr(prefix.size()) : std::string();
}

void TForm1::CopyPuzzleCommand()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(WriteGameID(model)));
    ShowMessage("puzzle copied as a game ID");
}

void TForm1::PastePuzzleCommand()
{
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    TReadPuzzle read;
    std::string error;
    // Only the texts: a puzzle file's bytes do not travel as text.
    if (DetectFormat(text) == pfFuto || !ReadPuzzle(text, read, error)) {
        ShowMessage("paste: " + (error.empty() ? std::string("no puzzle text") : error));
        return;
    }
    TakePuzzle(read.puzzle, read.hintcount, "pasted");
    ShowMessage("pasted a puzzle");
}

void TForm1::UndoCommand()
{
    if (model.gamemode == gmComp || !history.CanUndo())
        return;
    const TUndoStep& step = history.Undo();
    RestoreGrid(step.before, "undone: " + step.what);
}

void TForm1::RedoCommand()
{
    if (model.gamemode == gmComp || !history.CanRedo())
        return;
    const TUndoStep& step = history.Redo();
    RestoreGrid(step.after, "redone: " + step.what);
}

void TForm1::RestoreGrid(const TPuzzle& grid, const std::string& message)
{
    static_cast<TPuzzle&>(model) = grid;
    model.hintstate = 0; // a pending finding was about the grid as it was
    CheckOptions(model);
    board.PaintGame();
    board.PaintCells();
    ShowCursor(model);
    ShowMessage(message);
    UpdateMenu();
}
