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
#include "model/game_modes.h"
#include "teacher/coach.h"
#include "platform/dialogs.h"
#include "ui/debug_window.h"
#include "ui/help_texts.h"
#include "ui/kept_auto_check.h"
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

// When an item may be used: always, or as the mode's rules (model/game_modes.h) and the
// history say.
enum class MenuAllowed {
    Always,
    TakesPuzzles,
    Playing,
    SavesAndPrints,
    Undo,
    Redo,
    NextPuzzle,
    PreviousPuzzle
};

struct MenuEntry
{
    const char* menu;              // a new menu starts where this changes
    const char* text;              // nullptr: a separator
    std::vector<const char*> keys; // shortcuts, as QKeySequence reads them
    MenuAllowed allowed;
    void (MainWindow::*command)();
};

// Built on first use: not before the application exists.
const std::vector<MenuEntry>& menuItems()
{
    static const std::vector<MenuEntry> items = {
            {"&File",
             "&New puzzle...",
             {"Ctrl+N"},
             MenuAllowed::TakesPuzzles,
             &MainWindow::newPuzzleCommand},
            {"&File", "&Open...", {"Ctrl+O"}, MenuAllowed::TakesPuzzles, &MainWindow::loadCommand},
            {"&File",
             "Ne&xt puzzle",
             {"PgDown"},
             MenuAllowed::NextPuzzle,
             &MainWindow::nextPuzzleCommand},
            {"&File",
             "Pre&vious puzzle",
             {"PgUp"},
             MenuAllowed::PreviousPuzzle,
             &MainWindow::previousPuzzleCommand},
            {"&File", "&Save", {"Ctrl+S"}, MenuAllowed::SavesAndPrints, nullptr},
            {"&File", "Save &As...", {"Ctrl+Shift+S"}, MenuAllowed::SavesAndPrints, nullptr},
            {"&File", nullptr, {}, MenuAllowed::Always, nullptr},
            {"&File",
             "&Import text...",
             {},
             MenuAllowed::TakesPuzzles,
             &MainWindow::importTextCommand},
            {"&File", "&Export text...", {}, MenuAllowed::Always, &MainWindow::exportTextCommand},
            {"&File", nullptr, {}, MenuAllowed::Always, nullptr},
            {"&File",
             "&Print...",
             {"Ctrl+P"},
             MenuAllowed::SavesAndPrints,
             &MainWindow::printCommand},
            {"&File",
             "Export P&DF...",
             {},
             MenuAllowed::SavesAndPrints,
             &MainWindow::exportPdfCommand},
            {"&File", nullptr, {}, MenuAllowed::Always, nullptr},
            {"&File", "Re&cords", {}, MenuAllowed::Always, &MainWindow::recordsCommand},
            {"&File", nullptr, {}, MenuAllowed::Always, nullptr},
            {"&File", "&Quit", {"Ctrl+Q"}, MenuAllowed::Always, nullptr},
            {"&Edit", "&Undo", {"Ctrl+Z"}, MenuAllowed::Undo, &MainWindow::undoCommand},
            {"&Edit",
             "&Redo",
             {"Ctrl+Shift+Z", "Ctrl+Y"},
             MenuAllowed::Redo,
             &MainWindow::redoCommand},
            {"&Edit", nullptr, {}, MenuAllowed::Always, nullptr},
            {"&Edit",
             "&Copy puzzle",
             {"Ctrl+C"},
             MenuAllowed::Always,
             &MainWindow::copyPuzzleCommand},
            {"&Edit",
             "&Paste puzzle",
             {"Ctrl+V"},
             MenuAllowed::TakesPuzzles,
             &MainWindow::pastePuzzleCommand},
            {"&Edit", nullptr, {}, MenuAllowed::Always, nullptr},
            {"&Edit", "Chec&k", {"Ctrl+K"}, MenuAllowed::Always, nullptr},
            {"&Edit", "Check as you &go", {}, MenuAllowed::Always, nullptr},
            {"&Edit", "&Explain next step", {"Ctrl+E"}, MenuAllowed::Playing, nullptr},
            {"&Help", "&How to play", {"F1"}, MenuAllowed::Always, nullptr},
            {"&Help", "&Keys", {}, MenuAllowed::Always, nullptr},
            {"&Help", "&About", {}, MenuAllowed::Always, nullptr},
            {"&Help", "&Debug log", {}, MenuAllowed::Always, nullptr},
    };
    return items;
}

// The item's text as a user reads it: "Save As..." for "Save &As...".
QString plainText(const char* text) { return QString(text).remove('&'); }

} // namespace

void MainWindow::createMenuBar()
{
    menuBar = new QMenuBar;
    QMenu* menu = nullptr;
    const char* current = nullptr;
    for (const MenuEntry& item : menuItems()) {
        if (!current || std::string_view(current) != item.menu) {
            current = item.menu;
            menu = menuBar->addMenu(item.menu);
        }
        if (!item.text) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item.text);
        action->setObjectName(plainText(item.text));
        QList<QKeySequence> keys;
        for (const char* key : item.keys)
            keys.append(QKeySequence(key));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        if (item.command)
            connect(action, &QAction::triggered, this, [this, &item] { (this->*item.command)(); });
    }
    connect(menuItem("Save"), &QAction::triggered, this, [this] { saveCommand(false); });
    connect(menuItem("Save As..."), &QAction::triggered, this, [this] { saveCommand(true); });
    connect(menuItem("Quit"), &QAction::triggered, this, [this] { close(); });
    connect(menuItem("How to play"), &QAction::triggered, this,
            [this] { QMessageBox::information(this, "How to play", howToPlayText()); });
    connect(menuItem("Keys"), &QAction::triggered, this,
            [this] { QMessageBox::information(this, "Keys", keysText()); });
    connect(menuItem("About"), &QAction::triggered, this,
            [this] { QMessageBox::about(this, "About Kelvaro", aboutText()); });
    connect(menuItem("Debug log"), &QAction::triggered, this, [] { showDebugLog(); });
    connect(menuItem("Check"), &QAction::triggered, this, [this] {
        checkGrid(game);
        follow();
    });
    connect(menuItem("Explain next step"), &QAction::triggered, this, [this] {
        explainNextStep(game);
        follow();
    });
    QAction* autoCheck = menuItem("Check as you go");
    autoCheck->setCheckable(true);
    autoCheck_ = keptAutoCheck();
    autoCheck->setChecked(autoCheck_);
    connect(autoCheck, &QAction::toggled, this, [this](bool on) {
        autoCheck_ = on;
        keepAutoCheck(on);
        follow();
    });
    createRecentMenu();
    setMenuBar(menuBar);
}

QAction* MainWindow::menuItem(const std::string& text) const
{
    return menuBar->findChild<QAction*>(QString::fromStdString(text));
}

void MainWindow::updateMenu()
{
    if (!menuBar)
        return;
    const bool busy = searching();
    const ModeRules& rules = rulesOf(game.play.mode);
    for (const MenuEntry& item : menuItems()) {
        if (!item.text)
            continue;
        bool allowed = true;
        switch (item.allowed) {
        case MenuAllowed::Always:
            break;
        case MenuAllowed::TakesPuzzles:
            allowed = rules.takesPuzzles;
            break;
        case MenuAllowed::Playing:
            allowed = game.play.mode == GameMode::Play;
            break;
        case MenuAllowed::SavesAndPrints:
            allowed = rules.savesAndPrints;
            break;
        case MenuAllowed::Undo:
            allowed = canUndo(game);
            break;
        case MenuAllowed::Redo:
            allowed = canRedo(game);
            break;
        case MenuAllowed::NextPuzzle:
            allowed =
                    rules.takesPuzzles && game.source.collectionIndex < game.source.collectionSize;
            break;
        case MenuAllowed::PreviousPuzzle:
            allowed = rules.takesPuzzles && game.source.collectionIndex > 1;
            break;
        }
        // A press of GO takes no other input, the menu's neither; the window still closes.
        const bool quit = std::string_view(item.text) == "&Quit";
        menuItem(plainText(item.text).toStdString())->setEnabled(allowed && (!busy || quit));
    }
    menuItem("Open Recent")->setEnabled(rules.takesPuzzles && !busy);
}

void MainWindow::takePuzzle(const Puzzle& puzzle, std::uint8_t hintCount, const std::string& name)
{
    usePuzzle(game, puzzle, hintCount);
    game.name = name;
    invalidate();
}

void MainWindow::newPuzzleCommand()
{
    NewPuzzleChoice last;
    last.size = newSize_;
    last.level = AllLevels[newLevel_];
    const auto choice = askNewPuzzle(this, last);
    if (!choice) {
        showMessage("not executed");
        return;
    }
    newSize_ = choice->size;
    newLevel_ = std::uint8_t(choice->level);
    const std::uint64_t seed = choice->seed.value_or(clockSeed());
    const Level level = fittingLevel(choice->size, choice->level);
    const std::string name = generatedPuzzleName(choice->size, level, seed);
    const Puzzle puzzle = generatePuzzle(choice->size, level, seed);
    updateClock(); // the game left keeps its time to the moment
    replacing(game, "new puzzle", [&] {
        takePuzzle(puzzle, 0, name);
        return true;
    });
    game.changes.say("new puzzle: " + name);
    follow();
}

void MainWindow::importTextCommand()
{
    OpenDialog dialog;
    dialog.title = "Import puzzle text";
    dialog.filter = "puzzle text (*.txt);;all files (*)";
    if (!dialog.execute(this)) {
        showMessage("not executed");
        return;
    }
    ReadPuzzle read;
    std::string error;
    if (!readPuzzleFile(dialog.fileName, read, error)) {
        showMessage(error);
        return;
    }
    const std::string name = std::filesystem::path(dialog.fileName).stem().string();
    updateClock(); // the game left keeps its time to the moment
    replacing(game, "import", [&] {
        takePuzzle(read.puzzle, read.hintCount, name);
        return true;
    });
    rememberRecent(dialog.fileName);
    game.changes.say("imported: " + name);
    follow();
}

void MainWindow::exportTextCommand()
{
    SaveDialog dialog;
    dialog.title = "Export puzzle text";
    dialog.filter = "block text (*.txt);;game ID (*.id)";
    dialog.defaultExtension = "txt";
    const std::string name = game.name.value_or("");
    dialog.fileName = (name.empty() ? std::string("puzzle") : name) + ".txt";
    if (!dialog.execute(this)) {
        showMessage("not executed");
        return;
    }
    const PuzzleFormat format =
            dialog.fileName.ends_with(".txt") ? PuzzleFormat::Block : PuzzleFormat::GameId;
    const std::string text = writePuzzle(game.puzzle, format, 0, name);
    const std::string file = std::filesystem::path(dialog.fileName).filename().string();
    if (const WriteResult written = replaceFileContents(dialog.fileName, text); !written) {
        showMessage("cannot write " + file + ": " + written.reason);
        return;
    }
    showMessage("exported: " + file);
}

void MainWindow::exportPdfCommand()
{
    PdfSaveDialog dialog(this, "Export PDF");
    showMessage(exportPdf(game, game.name.value_or(""), dialog));
}

void MainWindow::copyPuzzleCommand()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(writeGameID(game.puzzle)));
    showMessage("puzzle copied as a game ID");
}

void MainWindow::pastePuzzleCommand()
{
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    ReadPuzzle read;
    std::string error;
    // Only the texts: a puzzle file's bytes do not travel as text.
    if (detectFormat(text) == PuzzleFormat::Futo || !readPuzzle(text, read, error)) {
        showMessage("paste: " + (error.empty() ? std::string("no puzzle text") : error));
        return;
    }
    updateClock(); // the game left keeps its time to the moment
    replacing(game, "paste", [&] {
        takePuzzle(read.puzzle, read.hintCount, "pasted");
        return true;
    });
    game.changes.say("pasted a puzzle");
    follow();
}

// A step may bring back a game of another size: the whole window is painted again.
void MainWindow::undoCommand()
{
    updateClock();
    if (undoChange(game)) {
        invalidate();
        follow();
    }
}

void MainWindow::redoCommand()
{
    updateClock();
    if (redoChange(game)) {
        invalidate();
        follow();
    }
}
