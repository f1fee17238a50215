// Where puzzles come from besides a new one: files, a collection's chooser and its next and
// previous puzzle, and the recent files.

#include "ui/main_window.h"

#include "io/file_name.h"
#include "io/file_results.h"
#include "io/puzzle_file.h"
#include "io/puzzle_formats.h"
#include "io/read_file.h"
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

// Opens puzzles from files, from a collection's chooser, from later starts of the program and from
// the recent files menu. A path goes to the session as a command; when the outcome carries a
// collection, the chooser picks one puzzle and a second command takes it. Files from later starts
// wait in filesFromOtherStarts_, polled by a timer while a search or a modal dialog holds the
// window.
void MainWindow::openPath(const std::string& path, const std::string& label, bool startUp)
{
    Outcome outcome = session_.run(command::OpenFile {path, label, startUp});
    // Taken out before present() receives the moved outcome; afterwards it could no longer be read
    // from there.
    std::optional<std::vector<CollectedPuzzle>> collection = std::move(outcome.collection);
    present(std::move(outcome));
    if (collection)
        showCollection(path, *collection, label);
}

void MainWindow::showCollection(const std::string& path,
                                const std::vector<CollectedPuzzle>& puzzles,
                                const std::string& label)
{
    const auto index =
            chooseFromCollection(this, shortFileName(path), puzzles, solvedPuzzles(keptSolves()));
    if (index && *index < puzzles.size())
        run(command::TakeFromCollection {path, puzzles, *index, label});
    else
        showMessage(openResultText(OpenResult::Cancelled, ""));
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
    // Made at the first call and owned by the window; each tick calls this method again, until the
    // window is free.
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
    // The queue is emptied first: openPath() can show a chooser, and a start arriving meanwhile
    // appends to the member, not to the list being walked.
    for (const std::string& path : std::exchange(filesFromOtherStarts_, {}))
        openPath(path, "open");
}

void MainWindow::recordsCommand()
{
    auto* window = new RecordsWindow(this, keptSolves());
    // show() returns at once, so the window frees itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void MainWindow::createRecentMenu()
{
    QAction* open = menuItem(MenuCommand::Open);
    QMenu* file = qobject_cast<QMenu*>(open->parent());
    auto* recent = new QMenu("Open &Recent", file);
    recent->menuAction()->setObjectName(
            QString::fromStdString(menuItemName(MenuCommand::OpenRecent)));
    const QList<QAction*> items = file->actions();
    // Inserted before the entry that follows Open, so Open must not be the menu's last entry.
    file->insertMenu(items.at(items.indexOf(open) + 1), recent);
    // Rebuilt at each opening, so changes to recentFiles_ need no update here.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] {
        recent->clear();
        for (const std::string& path : recentFiles_) {
            const QString name =
                    QString::fromStdString(std::filesystem::path(path).filename().string());
            // A single & would mark a shortcut: "a&b.txt" is passed as "a&&b.txt" to show one.
            QAction* item = recent->addAction(QString(name).replace('&', "&&"));
            item->setToolTip(QString::fromStdString(path));
            connect(item, &QAction::triggered, this, [this, path] { openPath(path); });
        }
        if (recentFiles_.empty())
            recent->addAction("no file opened yet")->setEnabled(false);
    });
}
