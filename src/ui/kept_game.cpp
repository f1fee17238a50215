// What the window keeps between runs: the game in progress and the player's solves, in the
// user's state folder, and the recent files in the settings.

#include "ui/main_window.h"

#include "generator/rating.h"
#include "io/game_state.h"
#include "io/kept_place.h"
#include "io/replace_file.h"
#include "io/solve_records.h"
#include "model/checks.h"
#include "model/game_invariants.h"
#include "ui/debug_window.h"
#include "ui/kept_files.h"
#include "ui/kept_settings.h"

#include <QCloseEvent>
#include <QTimer>

#include <filesystem>

namespace {

// Changes come in bursts (a drag, a hint run): the game is written once they settle.
constexpr int KeepAfterMs = 250;

constexpr char RecentFilesKey[] = "recentFiles";

WriteResult writeKept(const std::string& path, const std::string& bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return replaceFileContents(path, bytes);
}

std::string gameTitle(const Game& g)
{
    if (g.name)
        return *g.name;
    const std::string size = std::to_string(g.puzzle.size);
    return "a " + size + "x" + size + " puzzle";
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename(); }

// A kept game worth coming back to: one with something on its grid and not yet solved.
bool worthKeeping(const Game& g) { return !gridBlank(g.puzzle) && !gridSolved(g.puzzle); }

// The kept game at `path`: nothing when there is none, else the game or why it cannot be read.
struct KeptRead
{
    bool missing = false;
    std::optional<Game> game;
    std::string error;
};

KeptRead readKeptGame(const std::string& path)
{
    KeptRead read;
    const std::string text = readKeptFile(path, read.missing, read.error);
    if (read.missing || !read.error.empty())
        return read;
    Game kept;
    if (readGameState(text, kept, read.error))
        read.game = std::move(kept);
    return read;
}

// Sets a kept file that cannot be read aside, not deleted: the player may want to look at it.
// The message says what became of it.
std::string setAside(const std::string& path, const std::string& error, bool& setAsideFailed)
{
    std::error_code failed;
    std::filesystem::rename(path, path + ".damaged", failed);
    setAsideFailed = bool(failed);
    const std::string what = "the last game could not be read (" + error + ")";
    if (failed)
        return what + " nor set aside (" + failed.message() + "); it stays in "
                + fileName(path) + " and this game is not kept";
    return what + "; it was set aside as " + fileName(path) + ".damaged";
}

} // namespace

void MainWindow::startKeeping()
{
    keepTimer_->setSingleShot(true);
    connect(keepTimer_, &QTimer::timeout, this, [this] { keepGame(); });
    if (keeping_ == Keeping::Off)
        return;
    recentFiles_ = keptSettings().texts(RecentFilesKey, MaxRecentFiles, MaxPathBytes);
}

bool MainWindow::restoreKeptGame()
{
    if (keeping_ == Keeping::Off)
        return false;
    std::string error;
    keptPlace_ = KeptPlace::claim(stateFolder(), error);
    if (!keptPlace_) {
        keeping_ = Keeping::Off;
        showMessage("this game will not be kept for the next start: " + stateFolder() + ": "
                    + error);
        return false;
    }
    const std::string path = keptPlace_->file();
    const KeptRead read = readKeptGame(path);
    std::string welcome;
    bool restored = false;
    if (read.game && worthKeeping(*read.game)) {
        welcome = "welcome back: " + gameTitle(*read.game);
        if (read.game->clock.playedMs >= 1000)
            welcome += ", " + clockText(read.game->clock.playedMs);
        present(session_.run(command::RestoreGame {*read.game, ""}));
        restored = true;
    } else if (!read.missing && !read.game) {
        bool failed = false;
        welcome = setAside(path, read.error, failed);
        if (failed)
            keeping_ = Keeping::Off;
    }
    if (keptPlace_->number() > 1) {
        welcome += std::string(welcome.empty() ? "" : "; ") + apartMessage();
    } else if (keeping_ == Keeping::On) {
        const int adopted = adoptApartGames();
        if (adopted > 0)
            welcome += std::string(welcome.empty() ? "" : "; ") + "the game"
                    + (adopted > 1 ? "s" : "") + " another window kept apart follow"
                    + (adopted > 1 ? "" : "s") + ": Undo goes back";
        restored = restored || adopted > 0;
    }
    if (!welcome.empty())
        showMessage(welcome);
    return restored;
}

std::string MainWindow::apartMessage() const
{
    return "another Kelvaro window keeps its game in this folder: this one keeps its own apart, "
           "as "
            + fileName(keptPlace_->file());
}

int MainWindow::adoptApartGames()
{
    int adopted = 0;
    ::adoptApartGames(stateFolder(), [&](const std::string& path) {
        const KeptRead read = readKeptGame(path);
        if (!read.game) {
            bool failed = false;
            addDebugLine(setAside(path, read.error, failed));
            return false;
        }
        if (!worthKeeping(*read.game))
            return true;
        present(session_.run(command::AdoptGame {*read.game, "the game kept apart"}));
        ++adopted;
        return true;
    });
    return adopted;
}

void MainWindow::keepSoon()
{
    if (keeping_ == Keeping::On && !searching())
        keepTimer_->start(KeepAfterMs);
}

bool MainWindow::keepGame()
{
    keepTimer_->stop();
    if (keeping_ == Keeping::Off || !keptPlace_)
        return true;
    session_.tick();
    const Game& game = session_.game();
    const std::string path = keptPlace_->file();
    // A solved or empty game leaves nothing to come back to: the next start is a first one.
    if (!worthKeeping(game)) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return true;
    }
    const WriteResult written = writeKept(path, writeGameState(game));
    if (written) {
        keepFailureSaid_ = false;
        return true;
    }
    addDebugLine("the game could not be kept in " + path + ": " + written.reason);
    // Once for each run of failures: the line is the player's, not a log.
    if (!keepFailureSaid_)
        showMessage("your game could not be kept for the next start (" + written.reason
                    + "): save it to keep it");
    keepFailureSaid_ = true;
    return false;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A close that would lose the game asks once: the player may still save it.
    if (!keepGame() && !closeAfterFailedKeep_) {
        closeAfterFailedKeep_ = true;
        showMessage("your game could not be kept for the next start: save it, or close the "
                    "window again to leave it");
        event->ignore();
        return;
    }
    Form::closeEvent(event);
    // A closed window plays no more: its place is free for the next start.
    if (event->isAccepted())
        keptPlace_.reset();
}

void MainWindow::noteSolve(const SolveEvent& solve)
{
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
    records.push_back({solve.size,
                       solve.level ? std::string(levelName(*solve.level)) : std::string("-"),
                       solve.playedMs, solve.puzzleKey});
    if (const WriteResult written = writeKept(path, writeSolveRecords(records)); !written)
        showMessage("your solve could not be kept for the records (" + written.reason + ")");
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
    changeKeptSettings(
            [this](SettingsText& settings) { settings.setTexts(RecentFilesKey, recentFiles_); });
}
