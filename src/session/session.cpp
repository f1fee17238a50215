/*
 * Runs a game by commands: run() passes each one to its overload in Dispatch, and finish() gathers
 * what the face has to know into an Outcome. Changes to be recorded for Undo go through step(),
 * and those that put another puzzle in place through replace(). During a command pending_ collects
 * the flags for the Outcome, while searching_ shuts out every command but those of the search
 * itself. Played time is added up by tick(), which has to be called before the game, its mode or
 * its visibility changes.
 */
#include "session/session.h"

#include "generator/generator.h"
#include "io/file_name.h"
#include "io/file_results.h"
#include "io/puzzle_file.h"
#include "io/puzzle_formats.h"
#include "io/read_file.h"
#include "io/solve_records.h"
#include "model/backup.h"
#include "model/checks.h"
#include "model/cursor.h"
#include "model/game_modes.h"
#include "model/grid.h"
#include "model/hint_pass.h"
#include "model/solver.h"
#include "model/undo.h"
#include "session/board_input.h"
#include "teacher/coach.h"

#include <algorithm>
#include <filesystem>
#include <type_traits>
#include <utility>

namespace {

template<class... Ways>
struct Overloaded : Ways...
{
    using Ways::operator()...;
};

} // namespace

Session::Session(TimeSource now) : now_(std::move(now))
{
    game_.play.mode = GameMode::New;
    setGameSize(game_, 5);
    initGame(game_);
    moveCursor(game_, 1, 1);
    // Drops whatever the set-up above noted, so that the first Outcome tells only of its own
    // command.
    game_.changes = {};
}

template<class Action>
void Session::step(const std::string& label, Action action)
{
    recorded(game_, label, action);
}

template<class Action>
void Session::replace(const std::string& label, Action action)
{
    tick(); // the game left keeps its time to the moment
    // The action returns whether it really put another game in place, and newGame is raised only
    // when replacing() answers true.
    if (replacing(game_, label, action))
        pending_.newGame = true;
}

void Session::takePuzzle(const Puzzle& puzzle, std::uint8_t hintCount, const std::string& name,
                         const std::string& label)
{
    // The name is set inside the action, so that puzzle and name change in the same step.
    replace(label, [&] {
        usePuzzle(game_, puzzle, hintCount);
        game_.name = name;
        return true;
    });
}

// Each command as the rules have it; the panels and menus of a face refuse what the mode does
// not allow before it gets here, and so does this, for faces that do not.
struct Session::Dispatch
{
    // Both refer to the running session and its game. A Dispatch is made for a single command and
    // keeps nothing itself, so whatever must outlast the command belongs in the session or the
    // game.
    Session& s;
    Game& g;

    void operator()(const command::ClickBoard& c)
    {
        s.step("", [&] { clickOnBoard(g, c.hit, c.button); });
    }
    void operator()(const command::PressKey& c)
    {
        // Return can process hints, so its step carries that label; the other keys pass an empty
        // one.
        s.step(c.key == KeyCode::Return ? "hint" : "", [&] { keyDownOnBoard(g, c.key); });
    }
    void operator()(const command::TypeChar& c)
    {
        s.step("", [&] { keyPressOnBoard(g, c.ch); });
    }
    void operator()(const command::ChooseSize& c)
    {
        if (!s.allows(Permission::ChooseSize))
            return;
        s.replace("new size", [&] {
            // Kept for the comparison at the end: choosing the size of a board that is already
            // clear changes nothing, and the action returns false.
            const Puzzle before = g.puzzle;
            setGameSize(g, c.size);
            clearGrid(g);
            g.history.clear(); // a new puzzle
            g.source = {};
            g.clock = {};
            moveCursor(g, 1, 1); // before the step keeps the new game
            return !sameGrid(before, g.puzzle);
        });
        // Raised here as well, because replace() leaves it alone when nothing was replaced.
        s.pending_.newGame = true;
    }
    void operator()(const command::ChooseMode& c)
    {
        modeButtonDown(g, c.mode);
        s.pending_.newGame = true;
    }
    void operator()(const command::ShowOptions& c)
    {
        // Set directly and not through step(), so showing or hiding the options is not recorded
        // here.
        g.play.showOptions = c.shown;
        if (c.shown)
            checkOptions(g);
    }
    void operator()(const command::RecalcOptions&)
    {
        s.step("options recalculated", [&] { recalcOptions(g); });
    }
    void operator()(const command::Hint&)
    {
        s.step("hint", [&] { hintButtonDown(g); });
    }
    void operator()(const command::SaveBackup&)
    {
        if (s.allows(Permission::Backups))
            saveBackup(g);
    }
    void operator()(const command::ReloadBackup&)
    {
        if (s.allows(Permission::Backups))
            s.step("reload", [&] { restoreBackup(g); });
    }
    void operator()(const command::Clear&)
    {
        s.step("clear", [&] { clearButtonDown(g); });
    }
    void operator()(const command::Undo&)
    {
        // The time up to now is counted first, while the game it was played in is still in place.
        s.tick();
        if (undoChange(g))
            s.pending_.newGame = true;
    }
    void operator()(const command::Redo&)
    {
        s.tick();
        if (redoChange(g))
            s.pending_.newGame = true;
    }
    void operator()(const command::NewPuzzle& c)
    {
        if (!s.allows(Permission::TakePuzzles))
            return;
        // Fitted before anything else, because the name and the generator must use the same level.
        const Level level = fittingLevel(c.size, c.level);
        const std::string name = generatedPuzzleName(c.size, level, c.seed);
        s.takePuzzle(generatePuzzle(c.size, level, c.seed), 0, name, "new puzzle");
        g.changes.say("new puzzle: " + name);
    }
    void operator()(const command::OpenFile& c)
    {
        std::string name;
        std::string textError;
        std::vector<CollectedPuzzle> collection;
        // The value the tests below see if the action does not get to set it.
        OpenResult code = OpenResult::Cancelled;
        s.replace(c.label, [&] {
            code = openPuzzleAt(g, c.path, name, &textError, &collection);
            // Only a loaded puzzle counts as a replacement; a collection or an error returns
            // false.
            return code == OpenResult::Loaded;
        });
        if (code == OpenResult::Loaded || code == OpenResult::Collection)
            s.pending_.fileTaken = c.path;
        // Nothing is in play from a collection yet: its puzzles go to the face, which picks one
        // with TakeFromCollection.
        if (code == OpenResult::Collection) {
            s.pending_.collection = std::move(collection);
            return;
        }
        // A file named at start-up keeps the message its load gave.
        if (code != OpenResult::Loaded || !c.startUp)
            g.changes.say(openMessage(code, name, textError));
    }
    void operator()(const command::TakeFromCollection& c)
    {
        if (c.index >= c.puzzles.size())
            return;
        // The index counts from 0, but the name and collectionIndex from 1: index 2 is shown as
        // "#3".
        const std::string name = shortFileName(c.path) + " #" + std::to_string(c.index + 1);
        s.replace(c.label, [&] {
            usePuzzle(g, c.puzzles[c.index].puzzle, 0);
            cameFromFile(g, c.path, name);
            g.source.savePath.clear(); // one puzzle never takes the place of the collection
            g.source.collectionIndex = int(c.index) + 1;
            g.source.collectionSize = int(c.puzzles.size());
            return true;
        });
        g.changes.say(openResultText(OpenResult::Loaded, name));
    }
    void operator()(const command::StepInCollection& c)
    {
        const Permission way = c.by > 0 ? Permission::NextPuzzle : Permission::PreviousPuzzle;
        if (!s.allows(way))
            return;
        const std::string path = g.source.file;
        // Turns the stored position, counted from 1, into an index from 0 and moves it. At puzzle
        // 3 of 5, by = 1 gives 3 - 1 + 1 = 3, the fourth puzzle.
        const int index = g.source.collectionIndex - 1 + c.by;
        // The file is read anew at each step, because the game keeps only its path and the
        // position in it. It may have gone or shrunk since, so each check below runs only while
        // there is no error, and the first one found is reported.
        const FileStart start = readFileStart(path, MaxPuzzleBytes, false);
        std::string error = start.missing ? "file not found" : start.error;
        std::vector<CollectedPuzzle> puzzles;
        if (error.empty() && !readPuzzleCollection(start.bytes, puzzles, error))
            error = "damaged: " + error;
        if (error.empty() && std::size_t(index) >= puzzles.size())
            error = "it holds " + std::to_string(puzzles.size()) + " puzzles now";
        if (!error.empty()) {
            g.changes.say(shortFileName(path) + ": " + error);
            return;
        }
        (*this)(command::TakeFromCollection {path, std::move(puzzles), std::size_t(index),
                                             c.by > 0 ? "next puzzle" : "previous puzzle"});
    }
    void operator()(const command::ImportText& c)
    {
        ReadPuzzle read;
        std::string error;
        // A file that cannot be read returns before takePuzzle, so the game in play stays as it
        // is.
        if (!readPuzzleFile(c.path, read, error)) {
            g.changes.say(error);
            return;
        }
        const std::string name = std::filesystem::path(c.path).stem().string();
        s.takePuzzle(read.puzzle, read.hintCount, name, "import");
        s.pending_.fileTaken = c.path;
        g.changes.say("imported: " + name);
    }
    void operator()(const command::PasteText& c)
    {
        ReadPuzzle read;
        std::string error;
        // Only the texts: a puzzle file's bytes do not travel as text.
        if (detectFormat(c.text) == PuzzleFormat::Futo || !readPuzzle(c.text, read, error)) {
            g.changes.say("paste: " + (error.empty() ? std::string("no puzzle text") : error));
            return;
        }
        // Reached only once the text has been read as a puzzle, so a failed paste leaves the game
        // alone.
        s.takePuzzle(read.puzzle, read.hintCount, "pasted", "paste");
        g.changes.say("pasted a puzzle");
    }
    void operator()(const command::Saved& c)
    {
        g.name = c.name;
        // The puzzle is kept as it was saved, for caption() to compare with. The zeros end any
        // place in a collection, so the next and previous puzzle are no longer offered.
        g.source = {c.path, c.path, g.puzzle, 0, 0};
        s.pending_.fileTaken = c.path;
    }
    void operator()(const command::Check&) { checkGrid(g); }
    void operator()(const command::Explain&) { explainNextStep(g); }
    void operator()(const command::CheckAsYouGo& c) { s.checkAsYouGo_ = c.on; }
    void operator()(const command::BeginSearch&)
    {
        // allows(Permission::Search) looks at the mode alone and stays true during a search, so a
        // running one is tested for here.
        if (!s.allows(Permission::Search) || s.searching_)
            return;
        beginSolverRun(g);
        s.searching_ = true;
    }
    void operator()(const command::SearchSlice& c)
    {
        // solverSlice answers true when the press is over; lowering searching_ then lets the other
        // commands through again.
        if (s.searching_ && solverSlice(g, c.steps)) {
            s.searching_ = false;
            s.pending_.searchEnded = true;
        }
    }
    void operator()(const command::ShowSearchProgress&)
    {
        if (s.searching_)
            showSolverProgress(g);
    }
    void operator()(const command::StopSearch&)
    {
        if (!s.searching_)
            return;
        stopSolverRun(g);
        s.searching_ = false;
        s.pending_.searchEnded = true;
    }
    void operator()(const command::RestoreGame& c)
    {
        // Assigned without replace(), so the game comes back with the history it was kept with and
        // no step is added. Its old changes are dropped, so that only the welcome is told.
        g = c.game;
        g.changes = {};
        if (!c.welcome.empty())
            g.changes.say(c.welcome);
        s.pending_.newGame = true;
    }
    void operator()(const command::AdoptGame& c)
    {
        s.replace(c.label, [&] {
            g = c.game;
            // Steps made in the other window are not to be undone in this one.
            g.history.clear();
            g.changes = {};
            return true;
        });
    }
};

Outcome Session::run(const Command& command)
{
    pending_ = {};
    // While GO searches, only the search itself goes on.
    const bool searchCommand = std::holds_alternative<command::SearchSlice>(command)
            || std::holds_alternative<command::ShowSearchProgress>(command)
            || std::holds_alternative<command::StopSearch>(command);
    // A command refused during a search still goes through finish(), so the caller gets an Outcome
    // and the clock moves on.
    if (!searching_ || searchCommand)
        std::visit(Dispatch {*this, game_}, command);
    return finish();
}

Outcome Session::finish()
{
    // Comes before takeChanges(), so that anything it notes is part of this Outcome.
    refreshTeacherMarks(game_, checkAsYouGo_);
    // Emptied as it is read, so a flag is reported once.
    Outcome outcome = std::exchange(pending_, {});
    // The stopped clock is also the sign that a solve has been reported: noteSolve() sets it, and
    // later commands on the same solved grid pass by.
    if (game_.play.mode == GameMode::Play && !game_.clock.stopped && gridSolved(game_.puzzle))
        noteSolve(outcome);
    // Also starts or ends the counting according to the mode in which the command left the game.
    tick();
    Changes changes = game_.takeChanges();
    outcome.message = std::move(changes.message);
    outcome.trace = std::move(changes.trace);
    return outcome;
}

void Session::noteSolve(Outcome& outcome)
{
    // Brings playedMs up to this moment, because the event below reports it.
    tick();
    game_.clock.stopped = true;
    const Rating rating = ratePuzzle(game_.puzzle);
    outcome.solved = SolveEvent {game_.clock.playedMs, game_.puzzle.size, rating.level,
                                 puzzleKey(game_.puzzle)};
}

bool Session::allows(Permission permission) const
{
    const ModeRules& rules = rulesOf(game_.play.mode);
    const PuzzleSource& source = game_.source;
    switch (permission) {
    case Permission::ChooseSize:
        return rules.sizeButtons && !searching_;
    case Permission::Search:
        return rules.goButton;
    case Permission::Backups:
        return rules.backupButtons && !searching_;
    case Permission::TakePuzzles:
        return rules.takesPuzzles && !searching_;
    case Permission::SaveAndPrint:
        return rules.savesAndPrints && !searching_;
    case Permission::Explain:
        return rules.explains && !searching_;
    case Permission::Undo:
        return canUndo(game_) && !searching_;
    case Permission::Redo:
        return canRedo(game_) && !searching_;
    case Permission::NextPuzzle:
        // An index of 0 means that the puzzle is from no collection. At 5 of 5 there is no next
        // one, and at 1 no previous one.
        return rules.takesPuzzles && !searching_ && source.collectionIndex > 0
                && source.collectionIndex < source.collectionSize;
    case Permission::PreviousPuzzle:
        return rules.takesPuzzles && !searching_ && source.collectionIndex > 1;
    }
    return false;
}

void Session::setShown(bool shown)
{
    // Closes the stretch under the old visibility; the second call opens one under the new, so
    // hidden time is not counted.
    tick();
    shown_ = shown;
    tick();
}

void Session::tick()
{
    const std::int64_t now = now_();
    // clockMark_ is the moment up to which time has been counted, empty while the clock rests.
    // With the mark at 1000 and now at 1400, 400 ms are added and the mark moves to 1400. A time
    // source that runs backwards adds 0 and never takes time away.
    if (clockMark_)
        game_.clock.playedMs += std::max<std::int64_t>(0, now - *clockMark_);
    clockMark_.reset();
    // The mark is set again only while the game is shown, in Play mode and unsolved, so the time
    // until the next tick counts in no other case.
    if (shown_ && game_.play.mode == GameMode::Play && !game_.clock.stopped)
        clockMark_ = now;
}

std::string Session::caption() const
{
    std::string caption = game_.name ? puzzleCaption(*game_.name) : "Kelvaro";
    // The star depends on the grid and not on a flag, so it goes away again when the grid is
    // brought back to its saved state.
    if (game_.source.asSaved && !sameGrid(*game_.source.asSaved, game_.puzzle))
        caption += "*";
    // Shown once it has counted a second: until then the caption is the classic one.
    if (game_.clock.playedMs >= 1000)
        caption += " \u2014 " + clockText(game_.clock.playedMs)
                + (game_.clock.stopped ? " solved" : "");
    return caption;
}
