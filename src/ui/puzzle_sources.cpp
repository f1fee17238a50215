// Where puzzles come from besides a new one: files, a collection's chooser and its next and
// previous puzzle, and the recent files.

#include "ui/main_window.h"

#include "io/file_name.h"
#include "io/file_results.h"
#include "io/puzzle_file.h"
#include "io/puzzle_formats.h"
#include "io/read_file.h"
#include "model/undo.h"
#include "ui/collection_dialog.h"
#include "ui/kept_files.h"
#include "ui/records_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <filesystem>
#include <utility>

void MainWindow::openPath(const std::string& path, const std::string& label, bool startUp)
{
    std::string name;
    std::string textError;
    std::vector<CollectedPuzzle> collection;
    OpenResult code = OpenResult::Cancelled;
    updateClock(); // the game left keeps its time to the moment
    replacing(game, label, [&] {
        code = openPuzzleAt(game, path, name, &textError, &collection);
        return code == OpenResult::Loaded;
    });
    if (code == OpenResult::Loaded || code == OpenResult::Collection)
        rememberRecent(path);
    if (code == OpenResult::Collection) {
        const auto index =
                chooseFromCollection(this, name, collection, solvedPuzzles(keptSolves()));
        if (index && *index < collection.size()) {
            takeFromCollection(path, collection, *index, label);
            return;
        }
        code = OpenResult::Cancelled;
    }
    if (code == OpenResult::Loaded)
        invalidate();
    if (code != OpenResult::Loaded || !startUp)
        game.changes.say(openMessage(code, name, textError));
    follow();
}

void MainWindow::startedAgain(const std::optional<std::string>& file)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (file)
        filesFromOtherStarts_.push_back(*file);
    openFilesFromOtherStarts();
}

void MainWindow::openFilesFromOtherStarts()
{
    if (!otherStartTimer_) {
        otherStartTimer_ = new QTimer(this);
        otherStartTimer_->setInterval(300);
        connect(otherStartTimer_, &QTimer::timeout, this, [this] { openFilesFromOtherStarts(); });
    }
    // A search, a dialog or a chooser holds the window: the files wait for it.
    if (searching() || QApplication::activeModalWidget()) {
        if (!filesFromOtherStarts_.empty())
            otherStartTimer_->start();
        return;
    }
    otherStartTimer_->stop();
    for (const std::string& path : std::exchange(filesFromOtherStarts_, {}))
        openPath(path, "open");
}

void MainWindow::takeFromCollection(const std::string& path,
                                    const std::vector<CollectedPuzzle>& puzzles, std::size_t index,
                                    const std::string& label)
{
    const std::string name = shortFileName(path) + " #" + std::to_string(index + 1);
    updateClock(); // the game left keeps its time to the moment
    replacing(game, label, [&] {
        usePuzzle(game, puzzles[index].puzzle, 0);
        cameFromFile(game, path, name);
        game.source.savePath.clear(); // one puzzle never takes the place of the collection
        game.source.collectionIndex = int(index) + 1;
        game.source.collectionSize = int(puzzles.size());
        return true;
    });
    invalidate();
    game.changes.say(openResultText(OpenResult::Loaded, name));
    follow();
}

void MainWindow::stepInCollection(int by, const std::string& label)
{
    const std::string path = game.source.file;
    const int index = game.source.collectionIndex - 1 + by;
    if (game.source.collectionIndex == 0 || index < 0 || index >= game.source.collectionSize)
        return;
    const FileStart start = readFileStart(path, MaxPuzzleBytes, false);
    std::string error = start.missing ? "file not found" : start.error;
    std::vector<CollectedPuzzle> puzzles;
    if (error.empty() && !readPuzzleCollection(start.bytes, puzzles, error))
        error = "damaged: " + error;
    if (error.empty() && std::size_t(index) >= puzzles.size())
        error = "it holds " + std::to_string(puzzles.size()) + " puzzles now";
    if (!error.empty()) {
        showMessage(shortFileName(path) + ": " + error);
        return;
    }
    takeFromCollection(path, puzzles, std::size_t(index), label);
}

void MainWindow::nextPuzzleCommand() { stepInCollection(1, "next puzzle"); }

void MainWindow::previousPuzzleCommand() { stepInCollection(-1, "previous puzzle"); }

void MainWindow::recordsCommand()
{
    auto* window = new RecordsWindow(this, keptSolves());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void MainWindow::createRecentMenu()
{
    QAction* open = menuItem("Open...");
    QMenu* file = qobject_cast<QMenu*>(open->parent());
    auto* recent = new QMenu("Open &Recent", file);
    recent->menuAction()->setObjectName("Open Recent");
    const QList<QAction*> items = file->actions();
    file->insertMenu(items.at(items.indexOf(open) + 1), recent);
    connect(recent, &QMenu::aboutToShow, this, [this, recent] {
        recent->clear();
        for (const std::string& path : recentFiles_) {
            const QString name =
                    QString::fromStdString(std::filesystem::path(path).filename().string());
            QAction* item = recent->addAction(QString(name).replace('&', "&&"));
            item->setToolTip(QString::fromStdString(path));
            connect(item, &QAction::triggered, this, [this, path] { openPath(path); });
        }
        if (recentFiles_.empty())
            recent->addAction("no file opened yet")->setEnabled(false);
    });
}
