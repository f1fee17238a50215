// The menu bar above the classic window: files, texts, the clipboard, undo, the teacher and
// help. Its items are enabled as the session allows.

#include "ui/main_window.h"

#include "generator/generator.h"
#include "io/game_id.h"
#include "io/puzzle_formats.h"
#include "io/replace_file.h"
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

namespace {

// An item's permission in the session's words; Always for the items of every mode.
std::optional<Permission> permissionOf(MenuAllowed allowed)
{
    // A value without a row here yields nullopt, which updateMenu takes as allowed in every mode.
    constexpr std::pair<MenuAllowed, Permission> Permissions[] = {
            {MenuAllowed::TakePuzzles, Permission::TakePuzzles},
            {MenuAllowed::Explain, Permission::Explain},
            {MenuAllowed::SaveAndPrint, Permission::SaveAndPrint},
            {MenuAllowed::Undo, Permission::Undo},
            {MenuAllowed::Redo, Permission::Redo},
            {MenuAllowed::NextPuzzle, Permission::NextPuzzle},
            {MenuAllowed::PreviousPuzzle, Permission::PreviousPuzzle},
    };
    for (const auto& [item, permission] : Permissions)
        if (item == allowed)
            return permission;
    return std::nullopt;
}

} // namespace

// Builds the menus from the menuItems() table, then finds each action again by its object name to
// connect its handler. A new item therefore needs a row in that table and, as a rule, an entry in
// commands; CheckAsYouGo is connected apart because it is a toggle, and OpenRecent has no entry
// there.
void MainWindow::createMenuBar()
{
    menuBar_ = new QMenuBar;
    QMenu* menu = nullptr;
    const char* current = nullptr;
    for (const MenuItem& item : menuItems()) {
        // A new menu starts whenever the title differs from the row before, so the items of one
        // menu must stand together: titles A, B, A would give three menus. The texts are compared,
        // not the pointers.
        if (!current || std::string_view(current) != item.menu) {
            current = item.menu;
            menu = menuBar_->addMenu(item.menu);
        }
        QAction* action = menu->addAction(item.text);
        // menuItem looks the action up by this name, so each command needs a distinct one.
        action->setObjectName(QString::fromStdString(menuItemName(item.command)));
        QList<QKeySequence> keys;
        // A null key is an unused place in the row; an item without keys gets an empty list.
        for (const char* key : item.keys)
            if (key)
                keys.append(QKeySequence(key));
        action->setShortcuts(keys);
        // The keys work wherever the focus sits, as long as this window is the active one.
        action->setShortcutContext(Qt::WindowShortcut);
        if (item.separatorAfter)
            menu->addSeparator();
    }
    const std::pair<MenuCommand, std::function<void()>> commands[] = {
            {MenuCommand::NewPuzzle, [this] { newPuzzleCommand(); }},
            {MenuCommand::Open, [this] { loadCommand(); }},
            {MenuCommand::NextPuzzle, [this] { run(command::StepInCollection {1}); }},
            {MenuCommand::PreviousPuzzle, [this] { run(command::StepInCollection {-1}); }},
            {MenuCommand::Save, [this] { saveCommand(false); }},
            {MenuCommand::SaveAs, [this] { saveCommand(true); }},
            {MenuCommand::ImportText, [this] { importTextCommand(); }},
            {MenuCommand::ExportText, [this] { exportTextCommand(); }},
            {MenuCommand::Print, [this] { printCommand(); }},
            {MenuCommand::ExportPdf, [this] { exportPdfCommand(); }},
            {MenuCommand::Records, [this] { recordsCommand(); }},
            {MenuCommand::Quit, [this] { close(); }},
            {MenuCommand::Undo, [this] { run(command::Undo {}); }},
            {MenuCommand::Redo, [this] { run(command::Redo {}); }},
            {MenuCommand::CopyPuzzle, [this] { copyPuzzleCommand(); }},
            {MenuCommand::PastePuzzle, [this] { pastePuzzleCommand(); }},
            {MenuCommand::Check, [this] { run(command::Check {}); }},
            {MenuCommand::Explain, [this] { run(command::Explain {}); }},
            {MenuCommand::HowToPlay,
             [this] { QMessageBox::information(this, "How to play", howToPlayText()); }},
            {MenuCommand::Keys, [this] { QMessageBox::information(this, "Keys", keysText()); }},
            {MenuCommand::About, [this] { QMessageBox::about(this, "About Kelvaro", aboutText()); }},
            {MenuCommand::DebugLog, [] { showDebugLog(); }},
    };
    // Runs after the loop above because menuItem finds only actions that already exist. The
    // handlers take no argument, so the checked flag that triggered carries is dropped.
    for (const auto& [item, command] : commands)
        connect(menuItem(item), &QAction::triggered, this, command);
    QAction* autoCheck = menuItem(MenuCommand::CheckAsYouGo);
    autoCheck->setCheckable(true);
    // Set before toggled is connected, so that restoring the choice does not write it back to the
    // settings.
    autoCheck->setChecked(keptAutoCheck());
    // Goes straight to the session and drops the outcome, so start-up shows no message for it. A
    // later toggle goes through run, which does show one.
    session_.run(command::CheckAsYouGo {autoCheck->isChecked()});
    connect(autoCheck, &QAction::toggled, this, [this](bool on) {
        keepAutoCheck(on);
        run(command::CheckAsYouGo {on});
    });
    createRecentMenu();
    setMenuBar(menuBar_);
}

// Needs the menu bar to exist; a command whose name no action bears gives null.
QAction* MainWindow::menuItem(MenuCommand command) const
{
    return menuBar_->findChild<QAction*>(QString::fromStdString(menuItemName(command)));
}

void MainWindow::updateMenu()
{
    // followState calls this after each command, and there is nothing to update until the bar is
    // made.
    if (!menuBar_)
        return;
    for (const MenuItem& item : menuItems()) {
        // No permission means no condition from the session. Undo, for example, is enabled when
        // the session allows it and no search runs, while Quit stays enabled during a search.
        const std::optional<Permission> permission = permissionOf(item.allowed);
        const bool allowed = !permission || session_.allows(*permission);
        // A press of GO takes no other input, the menu's neither; the window still closes.
        menuItem(item.command)
                ->setEnabled(allowed && (!searching() || item.command == MenuCommand::Quit));
    }
    // Comes after the loop and so overrides it: for this item the permission to take puzzles alone
    // decides.
    menuItem(MenuCommand::OpenRecent)->setEnabled(session_.allows(Permission::TakePuzzles));
}

// Opens the dialog with the last accepted choice. A cancel leaves newSize_ and newLevel_ as they
// were, and a new window begins again with size 5 and the first level.
void MainWindow::newPuzzleCommand()
{
    NewPuzzleChoice last;
    last.size = newSize_;
    // newLevel_ is a level's enum value used as an index, so AllLevels must list the levels in the
    // order of their values.
    last.level = AllLevels[newLevel_];
    const auto choice = askNewPuzzle(this, last);
    if (!choice) {
        showMessage("not executed");
        return;
    }
    newSize_ = choice->size;
    newLevel_ = std::uint8_t(choice->level);
    // A seed chosen in the dialog is used as it is; without one the clock supplies it.
    run(command::NewPuzzle {choice->size, choice->level, choice->seed.value_or(clockSeed())});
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
    // Only the file's name is passed on; what came of the import is shown by present, like the
    // outcome of other commands.
    run(command::ImportText {dialog.fileName});
}

// Writes the file directly instead of running a session command, so the game, its undo steps and
// the recent files stay as they are.
void MainWindow::exportTextCommand()
{
    SaveDialog dialog;
    dialog.title = "Export puzzle text";
    dialog.filter = "block text (*.txt);;game ID (*.id)";
    dialog.defaultExtension = "txt";
    const Game& game = session_.game();
    const std::string name = game.name.value_or("");
    // A missing and an empty name are treated alike: both offer puzzle.txt, while a game named
    // easy offers easy.txt.
    dialog.fileName = (name.empty() ? std::string("puzzle") : name) + ".txt";
    if (!dialog.execute(this)) {
        showMessage("not executed");
        return;
    }
    // The ending of the final file name decides, not the filter picked: grid.txt is written as
    // block text, grid.id or any other ending as a game ID.
    const PuzzleFormat format =
            dialog.fileName.ends_with(".txt") ? PuzzleFormat::Block : PuzzleFormat::GameId;
    const std::string text = writePuzzle(game.puzzle, format, 0, name);
    // The messages name the file without its folders: games/grid.txt is shown as grid.txt.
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
    // The text that exportPdf returns goes to the message line as it is.
    showMessage(exportPdf(session_.game(), session_.game().name.value_or(""), dialog));
}

void MainWindow::copyPuzzleCommand()
{
    // Only the puzzle goes into the ID; the game's name and clock, held outside it, are not
    // copied.
    QGuiApplication::clipboard()->setText(
            QString::fromStdString(writeGameID(session_.game().puzzle)));
    showMessage("puzzle copied as a game ID");
}

void MainWindow::pastePuzzleCommand()
{
    // The clipboard's text is handed over unchanged; a clipboard without text gives an empty
    // string.
    run(command::PasteText {QGuiApplication::clipboard()->text().toStdString()});
}
