// What the window keeps between runs: the game in progress and the player's solves, in the
// user's state folder, and the recent files in the settings.

#include "ui/main_window.h"

#include "generator/rating.h"
#include "io/game_state.h"
#include "io/replace_file.h"
#include "io/solve_records.h"
#include "model/checks.h"
#include "model/cursor.h"
#include "ui/debug_window.h"
#include "ui/kept_files.h"

#include <QCloseEvent>
#include <QSettings>
#include <QTimer>

#include <filesystem>

namespace {

// Changes come in bursts (a drag, a hint run): the game is written once they settle.
constexpr int KeepAfterMs = 250;

QString settingsPath() { return QString::fromStdString(settingsFile()); }

bool writeKept(const std::string& path, const std::string& bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return bool(replaceFileContents(path, bytes));
}

std::string gameTitle(const Game& g)
{
    if (g.name)
        return *g.name;
    const std::string size = std::to_string(g.puzzle.size);
    return "a " + size + "x" + size + " puzzle";
}

} // namespace

void MainWindow::startKeeping()
{
    keepTimer_->setSingleShot(true);
    connect(keepTimer_, &QTimer::timeout, this, [this] { keepGame(); });
    if (keeping_ == Keeping::Off)
        return;
    const QSettings kept(settingsPath(), QSettings::IniFormat);
    for (const QString& path : kept.value("recentFiles").toStringList())
        if (recentFiles_.size() < std::size_t(MaxRecentFiles))
            recentFiles_.push_back(path.toStdString());
}

bool MainWindow::restoreKeptGame()
{
    if (keeping_ == Keeping::Off)
        return false;
    const std::string path = keptGameFile();
    bool missing = false;
    std::string error;
    const std::string text = readKeptFile(path, missing, error);
    if (missing)
        return false;
    Game kept;
    if (error.empty() && readGameState(text, kept, error)) {
        if (gridBlank(kept.puzzle) || gridSolved(kept.puzzle))
            return false;
        game = std::move(kept);
        game.changes.changed(BoardPart::Grid);
        game.changes.changed(BoardPart::AllCells);
        showCursor(game);
        std::string welcome = "welcome back: " + gameTitle(game);
        if (game.clock.playedMs >= 1000)
            welcome += ", " + clockText(game.clock.playedMs);
        game.changes.say(welcome);
        return true;
    }
    // Set aside, not deleted: the player may want to look at it.
    std::error_code ignored;
    std::filesystem::rename(path, path + ".damaged", ignored);
    game.changes.say("the last game could not be read (" + error + "); it was set aside as "
                     + std::filesystem::path(path).filename().string() + ".damaged");
    return false;
}

void MainWindow::keepSoon()
{
    if (keeping_ == Keeping::On && !searching())
        keepTimer_->start(KeepAfterMs);
}

void MainWindow::keepGame()
{
    keepTimer_->stop();
    if (keeping_ == Keeping::Off)
        return;
    updateClock();
    const std::string path = keptGameFile();
    // A solved or empty game leaves nothing to come back to: the next start is a first one.
    if (gridBlank(game.puzzle) || gridSolved(game.puzzle)) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return;
    }
    if (!writeKept(path, writeGameState(game)))
        addDebugLine("the game could not be kept in " + path);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    keepGame();
    Form::closeEvent(event);
}

void MainWindow::noteSolve()
{
    game.clock.stopped = true;
    if (keeping_ == Keeping::Off)
        return;
    const std::string path = solveRecordsFile();
    bool missing = false;
    std::string error;
    const std::string text = readKeptFile(path, missing, error);
    std::vector<SolveRecord> records;
    if (!missing && (!error.empty() || !readSolveRecords(text, records, error))) {
        // Never write over records that could not be read.
        addDebugLine("the solve records could not be read: " + error);
        return;
    }
    const Rating rating = ratePuzzle(game.puzzle);
    records.push_back({game.puzzle.size,
                       rating.level ? std::string(levelName(*rating.level)) : std::string("-"),
                       game.clock.playedMs, puzzleKey(game.puzzle)});
    if (!writeKept(path, writeSolveRecords(records)))
        addDebugLine("the solve could not be kept in " + path);
}

void MainWindow::rememberRecent(const std::string& path)
{
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    const std::string file = absolute.empty() ? path : absolute.lexically_normal().string();
    std::erase(recentFiles_, file);
    recentFiles_.insert(recentFiles_.begin(), file);
    if (recentFiles_.size() > std::size_t(MaxRecentFiles))
        recentFiles_.resize(MaxRecentFiles);
    if (keeping_ == Keeping::Off)
        return;
    QStringList list;
    for (const std::string& recent : recentFiles_)
        list.append(QString::fromStdString(recent));
    QSettings kept(settingsPath(), QSettings::IniFormat);
    kept.setValue("recentFiles", list);
}
