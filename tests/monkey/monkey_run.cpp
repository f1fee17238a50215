/*
 * Plays the monkey's events on a real main window and checks after each one that the game, the
 * window and the picture still agree. The run method draws an event, apply turns it into Qt mouse,
 * key or menu input, and input sends it, drives a search it may have started to its end, and hands
 * over to follow. There the change is compared with a record of earlier states, so that undo,
 * redo, backups and saved files are checked against what the monkey saw itself. Checks return an
 * empty string when all is well and otherwise the text of the failure. Dialogs are answered from
 * the dice of the event under way, which keeps a replay the same.
 */
#include "monkey_run.h"

#include "grid_invariants.h"

#include "puzzle_compare.h"

#include "controls/button_array.h"
#include "model/cell_name.h"
#include "platform/paint_box.h"
#include "io/puzzle_file.h"
#include "io/puzzle_formats.h"
#include "layout/board_geometry.h"
#include "model/checks.h"
#include "model/grid.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/canvas.h"
#include "ui/board_painter.h"
#include "ui/main_window.h"
#include "ui/new_puzzle_dialog.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdlib>

namespace {

// So many lines of past events are kept for the report of a failure; older ones are dropped.
constexpr std::size_t RecentEvents = 40;
// Steps of a search slice: few, so that a press often takes several slices to end.
constexpr std::uint64_t SliceSteps = 20;
// A press that has not ended after this many slices is stopped.
constexpr int MostSlices = 5000;
// Every so many events the window is closed and started again from the kept game.
constexpr std::size_t RestartEvery = 701;

// Indexed by MonkeyEvent::button, so the order must stay left, right, middle.
const Qt::MouseButton mouseButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

// What the figures count, by the start of a new message.
const std::pair<const char*, const char*> outcomes[] = {
        {"solved (", "solutions shown"},
        {"no sol", "searches exhausted"},
        {"solving stopped", "searches stopped"},
        {"backup level", "backups saved"},
        {"last action", "backups reloaded"},
        {"options deleted", "hints applied"},
        {"hints processed", "hints applied"},
        {"Congratulations", "puzzles solved"},
        {" Puzzle is solved", "puzzles solved"},
        {"saved: ", "saves"},
        {"exported: ", "text exports"},
        {"options missing", "contradictions"},
        {"missing option", "contradictions"},
        {"undone: ", "undos"},
        {"redone: ", "redos"},
        {"new puzzle: ", "new puzzles"},
        {"pasted a puzzle", "pastes"},
        {"imported: ", "imports"},
};

// Messages after which the grid is a puzzle read afresh, with the program's own bookkeeping.
const char* const freshPuzzleMessages[] = {"new puzzle: ", "pasted a puzzle"};

void sendMouse(QWidget* target, QEvent::Type type, QPoint p, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    // The middle of the pixel, so that rounding either way in a conversion between coordinates is
    // less likely to move the point to a neighbour.
    const QPointF local(p.x() + 0.5, p.y() + 0.5);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    // sendEvent delivers at once: the handlers have run when it returns, and the event may live on
    // the stack.
    QApplication::sendEvent(target, &event);
}

void move(QWidget* target, QPoint p, Qt::MouseButtons held = Qt::NoButton)
{
    sendMouse(target, QEvent::MouseMove, p, Qt::NoButton, held);
}

void press(QWidget* target, QPoint p, Qt::MouseButton button)
{
    // Qt counts the button being pressed among those held during a press, but no longer during its
    // release.
    sendMouse(target, QEvent::MouseButtonPress, p, button, button);
}

void release(QWidget* target, QPoint p, Qt::MouseButton button)
{
    sendMouse(target, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
}

// The text a keyboard gives with each key, as Qt passes it on.
QString keyText(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return "\r";
    case Qt::Key_Escape:
        return "\x1b";
    case Qt::Key_Backspace:
        return "\b";
    case Qt::Key_Tab:
        return "\t";
    case Qt::Key_Delete:
        return "\x7f";
    case Qt::Key_Space:
        return " ";
    case Qt::Key_A:
        return "a";
    default:
        // Qt's codes for the digit keys are the character codes of the digits, so the key can
        // serve as its own text. Keys not listed give no text.
        return key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar(key)) : QString();
    }
}

void sendKey(QWidget* form, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, keyText(key));
    QApplication::sendEvent(form, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, keyText(key));
    QApplication::sendEvent(form, &release);
}

// A point of a button, anywhere on it.
QPoint onButton(ButtonArray* array, int nr, Dice& dice)
{
    // The right and bottom edges lie outside: a button from 10 to 30 gives points 10 to 29. An
    // empty rectangle would make below divide by zero.
    const Rect r = array->buttonRect(std::uint8_t(nr));
    return {r.left + dice.below(r.right - r.left), r.top + dice.below(r.bottom - r.top)};
}

bool startsWith(const std::string& text, const char* start) { return text.starts_with(start); }

// A game worth coming back to at the next start, as the window keeps one.
bool worthKeeping(const Game& g) { return !gridBlank(g.puzzle) && !gridSolved(g.puzzle); }

} // namespace

// The order matters: the folders and the dialog answers must be in place before startWindow, since
// the window may read its settings and the kept game as it starts.
MonkeyRun::MonkeyRun(std::uint64_t seed) : stream_(seed)
{
    // The kept game, the solves and the settings stay in the monkey's own folders.
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME",
                                 "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        ::setenv(variable, files_.homeFolder(variable).c_str(), 1);
    // Reports success without opening anything on the desktop.
    setShellOpenTestHook([](const std::string&) { return true; });
    setDialogTestAnswer([this](const FileDialogRequest& request) -> std::optional<std::string> {
        Dice fallback(0);
        // Outside an event there are no dice; a fixed seed then keeps the answer the same in each
        // run.
        Dice& dice = dialogDice_ ? *dialogDice_ : fallback;
        // The answer is kept for follow, which needs its path and flag once the program has acted
        // on it. A save takes the flag of the last state seen, that is, of the game before this
        // event.
        answered_ = request.kind == FileDialogRequest::Save ? files_.saveFile(dice, seen_.kept)
                                                            : files_.openFile(dice);
        note((request.kind == FileDialogRequest::Save ? "saved as " : "opened ") + answered_->note);
        return answered_->path;
    });
    setNewPuzzleTestAnswer([this]() -> std::optional<NewPuzzleChoice> {
        Dice fallback(0);
        Dice& dice = dialogDice_ ? *dialogDice_ : fallback;
        // One dialog in six is cancelled.
        if (dice.oneIn(6)) {
            note("new puzzle cancelled");
            return std::nullopt;
        }
        NewPuzzleChoice choice;
        choice.size = std::uint8_t(dice.between(MinGameSize, MaxGameSize));
        choice.level = AllLevels[dice.below(int(std::size(AllLevels)))];
        // The puzzle's seed comes from the event's dice too, so a replay makes the same choice.
        choice.seed = dice.raw();
        return choice;
    });
    startWindow();
    // The first game comes from the program itself, so it starts as kept.
    seen_ = seen(game(), true, seen_.saved);
}

MonkeyRun::~MonkeyRun()
{
    // The window goes first, while the answers it might still ask for are there; they capture this
    // object and must not outlive it.
    form_.reset();
    setDialogTestAnswer({});
    setNewPuzzleTestAnswer({});
    setShellOpenTestHook({});
}

const Game& MonkeyRun::game() const { return form_->session().game(); }

void MonkeyRun::startWindow()
{
    WindowHooks hooks;
    // Short slices make a search return to the event loop often, which gives driveSearch room to
    // put other input in between.
    hooks.searchSliceSteps = [] { return SliceSteps; };
    // With keeping on, a closed window leaves its game for the next one, which restart depends on.
    form_ = std::make_unique<MainWindow>(std::vector<std::string> {}, Keeping::On, hooks);
    form_->repaintNow();
}

// Runs `count` more events, or fewer when one fails. The position is kept in next_ between calls,
// so calling it with 1 again and again gives the same run as one long call.
std::optional<MonkeyFailure> MonkeyRun::run(std::size_t count)
{
    const std::size_t end = next_ + count;
    for (; next_ < end; ++next_) {
        const MonkeyEvent event = stream_.next(game());
        const std::string message = form_->message();
        // What follows from the event has dice of its own, so the number of draws a dialog or a
        // search makes does not shift the stream of events.
        Dice dice(event.choice);
        note_.clear();
        dialogDice_ = &dice;
        std::string broken = apply(event, dice);
        // The dice are local to this turn of the loop, so the pointer must not stay.
        dialogDice_ = nullptr;
        // True for events 700, 1401 and so on, counted from 0. After a failure the window is left
        // as it is.
        if (broken.empty() && next_ % RestartEvery == RestartEvery - 1)
            broken = restart();

        const Game& g = game();
        // Outcomes are told by their message, so one that leaves the same text as before is not
        // counted.
        if (form_->message() != message) {
            for (const auto& [start, figure] : outcomes)
                if (startsWith(form_->message(), start))
                    tally(figure);
            if (form_->message().find("press HINT") != std::string::npos)
                tally("hints shown");
        }
        tally("size " + std::to_string(g.puzzle.size));
        // Picks the mode's letter by its enumerator's value: 0 gives n, 1 gives p and 2 gives c.
        tally(std::string("mode ") + "npc"[static_cast<int>(g.play.mode)]);
        if (!seen_.kept)
            tally("events after a damaged file");

        // Recorded before the checks, so that the event that fails is the last line of the report.
        recent_.push_back(std::to_string(next_) + ": " + describe(event)
                          + (note_.empty() ? "" : " -> " + note_) + "  [" + form_->message() + "]");
        if (recent_.size() > RecentEvents)
            recent_.pop_front();

        // The first fault found is the one reported; later checks are skipped, as they would often
        // only show its consequences.
        if (broken.empty())
            broken = brokenInvariant(g, seen_.kept);
        if (broken.empty())
            broken = brokenWindow();
        if (broken.empty())
            broken = brokenPicture();
        // Returns this event's number and steps past it, since the return skips the loop's own
        // increment.
        if (!broken.empty())
            return MonkeyFailure {next_++, broken};
    }
    return std::nullopt;
}

void MonkeyRun::note(const std::string& text) { note_ += (note_.empty() ? "" : "; ") + text; }

// Wraps one piece of input: takes the state before it, acts, lets a search and waiting events
// finish, repaints, and has follow judge the change. `asked` tells whether the input was the
// menu's Undo or Redo, which are the two that may step through the history.
std::string MonkeyRun::input(const std::function<void()>& act, Asked asked)
{
    // Input while a search runs must change nothing: driveSearch checks that.
    if (duringSearch_) {
        act();
        return {};
    }
    // Taken before acting, because follow compares the game after the input with this state and
    // these two counts.
    const SeenGame prior = seen(game(), seen_.kept, seen_.saved);
    const std::size_t steps = game().history.steps().size();
    const std::size_t done = game().history.doneCount();
    const std::string message = form_->message();
    // An answer left from an earlier input would otherwise be taken for a file opened or saved by
    // this one.
    answered_.reset();
    act();
    if (form_->searching())
        driveSearch(*dialogDice_);
    // Work posted during the input must be done before the state is compared, or it would be
    // blamed on the next input.
    QCoreApplication::processEvents();
    form_->repaintNow();
    return follow(prior, steps, done, message, asked);
}

// Decides from the counts of the history and the message what the input did, checks that it was
// allowed, and brings seen_ and the record up to date. `steps` is the length of the history and
// `done` how many of its steps were in force, both from before the input.
std::string MonkeyRun::follow(const SeenGame& prior, std::size_t steps, std::size_t done,
                              const std::string& messageBefore, Asked asked)
{
    const Game& g = game();
    const UndoHistory& history = g.history;
    const std::string& message = form_->message();
    const bool newMessage = message != messageBefore;
    // Only Undo and Redo take steps back and forth; the step they took, they say.
    const bool undone = asked == Asked::Undo && history.doneCount() + 1 == done;
    // A redo goes from 5 steps done to 6, an undo from 5 to 4. With nothing to undo or redo the
    // count stays, and the input is judged like any other.
    const bool redone = asked == Asked::Redo && history.doneCount() == done + 1;
    if ((undone && !startsWith(message, "undone: ")) || (redone && !startsWith(message, "redone: ")))
        return "a step taken without saying so: " + message;
    // Redo walks along existing steps; a new length would mean that it made or dropped some.
    if (redone && history.steps().size() != steps)
        return "redo changed the number of steps";

    // Undo and redo must give back the game the monkey saw before or after the step.
    if (undone || redone) {
        // Steps count from 0: with 5 done, undo takes back step 4 and redo brings step 5.
        const std::size_t index = undone ? done - 1 : done;
        SeenStep& step = record_.step(index);
        const SeenGame& expected = undone ? step.before : step.after;
        if (std::string wrong = differenceOf(expected.game, g, step.replacedGame); !wrong.empty())
            return std::string(undone ? "undo" : "redo") + " of step " + std::to_string(index + 1)
                    + " did not give back " + wrong;
        // A step that replaced the whole game switches to the backups seen with that game; other
        // steps leave the backups as they are.
        seen_ = seen(g, expected.kept, step.replacedGame ? expected.saved : prior.saved);
        // The game left behind is the one the way back brings.
        if (step.replacedGame)
            (undone ? step.after : step.before) = prior;
        return {};
    }

    // The flag passes from state to state and changes when a file or a fresh puzzle takes the
    // grid's place.
    bool kept = prior.kept;
    // A text import takes a .futo file whole, as a load does.
    if (answered_ && answered_->path
        && (startsWith(message, "loaded: ") || startsWith(message, "imported: "))) {
        // The flag of the file chosen in the dialog becomes that of the game: false after a
        // damaged one, which loosens later checks.
        kept = answered_->kept;
        tally(kept ? "loads" : "loads of damaged files");
    }
    for (const char* start : freshPuzzleMessages)
        if (newMessage && startsWith(message, start))
            kept = true;
    if (!kept && isFreshGrid(g))
        kept = true;
    std::vector<Puzzle> saved = prior.saved;
    // A click anywhere may reach the backup buttons: their messages tell.
    if (newMessage && startsWith(message, "backup level = "))
        saved.at(g.backups.level) = g.puzzle;

    // A new step drops those that were undone: with 3 of 5 done, it leaves 4 of 4. Both counts
    // must therefore be done + 1.
    const bool stepMade = history.doneCount() == done + 1 && history.steps().size() == done + 1;
    // At the cap a new step takes the place of the oldest: the newest step is another one.
    const auto newestAfter = [](const UndoStep& step) -> const Puzzle& {
        // A step that replaced the game holds its result in gameAfter, the others in `after`.
        return step.replacedGame() ? step.gameAfter->puzzle : step.after;
    };
    // With the history full, both counts stay the same, so the newest grid is compared with the
    // recorded one. The record must be as long as the history, or its last step would not be the
    // matching one.
    const bool stepMadeAtCap = history.doneCount() == done && done == steps
            && steps == UndoHistory::MaxSteps && record_.size() == steps
            && !samePuzzle(newestAfter(history.nextUndo()),
                           record_.step(steps - 1).after.game.puzzle);
    const bool replacedGame = (stepMade || stepMadeAtCap) && history.nextUndo().replacedGame();
    // A new game comes with backups of its own.
    if (replacedGame)
        saved = std::vector<Puzzle>(MaxBackups + 1);
    // Must come before record_.made, which stores this state as the one after the step.
    seen_ = seen(g, kept, saved);
    if (stepMade || stepMadeAtCap)
        record_.made(prior, seen_, replacedGame, done);
    else if (history.doneCount() != done || history.steps().size() != steps)
        return "the undo history changed without a step: " + std::to_string(done) + " of "
                + std::to_string(steps) + " steps done, now "
                + std::to_string(history.doneCount()) + " of "
                + std::to_string(history.steps().size());

    // A damaged file may bring filled cells with options, which a backup does not keep.
    if (kept && newMessage && startsWith(message, "last action: "))
        if (std::string broken = brokenReload(saved.at(g.backups.level), g.puzzle);
            !broken.empty())
            return broken;
    // A save or an export through a dialog wrote to the path answered there.
    if (newMessage && answered_ && answered_->path
        && (startsWith(message, "saved: ") || startsWith(message, "exported: ")))
        return checkSaved(seen_);
    // A save without a dialog goes to the path the game already has.
    if (newMessage && startsWith(message, "saved: ") && !g.source.savePath.empty())
        return checkSaved(seen_);
    return {};
}

// A file just saved opens as the game that was saved: a .futo file with every cell, a text with
// the givens and the signs.
std::string MonkeyRun::checkSaved(const SeenGame& now) const
{
    const std::string& message = form_->message();
    const bool saved = startsWith(message, "saved: ");
    if (!saved && !startsWith(message, "exported: "))
        return {};
    // The path from the dialog comes before the one the game remembers, which serves for a plain
    // save.
    const std::string path =
            answered_ && answered_->path ? *answered_->path : now.game.source.savePath;
    if (saved) {
        Game reopened;
        std::string name;
        // Opened into a game of its own, so the check leaves the window's game untouched.
        if (openPuzzleAt(reopened, path, name) != OpenResult::Loaded)
            return "the file just saved does not open: " + path;
        for (int row = 1; row <= now.game.puzzle.size; ++row)
            for (int col = 1; col <= now.game.puzzle.size; ++col) {
                const Cell& a = now.game.puzzle.cells[col][row];
                const Cell& b = reopened.puzzle.cells[col][row];
                // The size is compared here as well: a grid read back with another size fails at
                // its first cell.
                if (reopened.puzzle.size != now.game.puzzle.size || a.number != b.number
                    || a.origin != b.origin || a.options != b.options
                    || a.rightSign != b.rightSign || a.belowSign != b.belowSign)
                    return "the file just saved opens as another grid: " + path;
            }
        // The hint count is not part of the grid, so the loop above would miss its loss.
        if (reopened.hints.count != now.game.hints.count)
            return "the file just saved opens with another hint count";
        return {};
    }
    ReadPuzzle read;
    std::string error;
    if (!readPuzzleFile(path, read, error))
        return "the text just exported does not read: " + error;
    // Placed numbers and options are not compared, because the text carries just the givens and
    // the signs.
    if (!sameGivensAndSigns(read.puzzle, now.game.puzzle))
        return "the text just exported reads as another puzzle";
    return {};
}

// Closes the window and opens another, which must come back with the same game, history included.
std::string MonkeyRun::restart()
{
    // A copy, because the game dies with the window.
    const Game before = game(); // with its history
    form_->close();
    form_.reset();
    startWindow();
    tally("restarts from the kept game");
    const Game& after = game();
    // A blank or solved game is not kept, so the next start must show an empty grid without
    // history.
    if (!worthKeeping(before)) {
        if (gridBlank(after.puzzle) && after.history.steps().empty())
            return {};
        return "a start after a solved or empty game is not a first one";
    }
    if (!startsWith(form_->message(), "welcome back: "))
        return "the kept game did not come back: " + form_->message();
    if (std::string wrong = keptDifference(before, after); !wrong.empty())
        return "the game started again from the kept game differs in " + wrong;
    // The flag and the backups seen are carried over, as a restart changes neither.
    seen_ = seen(after, seen_.kept, seen_.saved);
    note("started again from the kept game");
    return {};
}

// Turns an event into input on the widget it is meant for and returns what input found wrong. It
// is also called by driveSearch for events during a search, when input acts without checking.
std::string MonkeyRun::apply(const MonkeyEvent& e, Dice& dice)
{
    MainWindow& form = *form_;
    QWidget* board = form.board();
    const Qt::MouseButton button = mouseButtons[e.button];
    switch (e.action) {
    case MonkeyAction::BoardMove:
        return input([&] { move(board, {e.x, e.y}); });
    case MonkeyAction::BoardClick:
        return input([&] {
            move(board, {e.x, e.y});
            press(board, {e.x, e.y}, button);
            release(board, {e.x, e.y}, button);
        });
    case MonkeyAction::BoardPress:
        // Without a move first the board still has whatever lay under the mouse before, so the
        // press must find its target by its own position.
        return input([&] {
            press(board, {e.x, e.y}, button);
            release(board, {e.x, e.y}, button);
        });
    case MonkeyAction::BoardDrag:
        return input([&] {
            move(board, {e.x, e.y});
            press(board, {e.x, e.y}, button);
            // The move names the held button, which is how Qt tells a drag from a plain move.
            move(board, {e.x2, e.y2}, button);
            release(board, {e.x2, e.y2}, button);
        });
    case MonkeyAction::WindowClick:
        return input([&] {
            QWidget* client = form.client();
            QWidget* target = client->childAt(e.x, e.y);
            // childAt finds nothing on bare background, so the client area itself gets the click
            // there.
            if (!target)
                target = client;
            // The event's point counts from the client area's corner, but a widget expects its own
            // coordinates.
            const QPoint p = target->mapFrom(client, QPoint(e.x, e.y));
            move(target, p);
            press(target, p, button);
            release(target, p, button);
        });
    case MonkeyAction::Button:
    case MonkeyAction::ButtonAway:
        return input([&] {
            ButtonArray* array = form.panel(e.array);
            const QPoint p = onButton(array, e.number, dice);
            const QPoint away = e.action == MonkeyAction::Button
                    ? p
                    : array->mapFrom(form.client(), QPoint(e.x2, e.y2));
            move(array, p);
            press(array, p, Qt::LeftButton);
            if (away != p)
                move(array, away, Qt::LeftButton);
            release(array, away, Qt::LeftButton);
        });
    case MonkeyAction::Key:
    case MonkeyAction::Digit:
    case MonkeyAction::OptionDigit:
        return input([&] {
            // A digit event carries a character, so '7' becomes Qt::Key_7; a Key event carries the
            // Qt code already.
            sendKey(&form, e.action == MonkeyAction::Key ? e.key : Qt::Key_0 + (e.key - '0'));
        });
    case MonkeyAction::RightDigits:
        // Each digit is an input of its own, so that its step is followed and recorded before the
        // next number is worked out from the changed grid.
        for (int i = 0; i < e.number; ++i)
            if (std::string broken = input([&] {
                    sendKey(&form, Qt::Key_0 + (rightDigit(game(), dice) - '0'));
                });
                !broken.empty())
                return broken;
        return {};
    case MonkeyAction::MenuItem: {
        const MenuCommand command = menuItemOf(e.number);
        return input(
                [&] {
                    // A disabled item is left alone, but the input is still judged: the history
                    // must then be unchanged.
                    QAction* item = form.menuItem(command);
                    if (item->isEnabled())
                        item->trigger();
                    else
                        note("disabled");
                },
                command == MenuCommand::Undo   ? Asked::Undo
                        : command == MenuCommand::Redo ? Asked::Redo
                                                       : Asked::Other);
    }
    }
    return {};
}

// A press of "GO" searches on from the event loop. It runs to its end, or is stopped after a
// few slices with Escape or "clear"; meanwhile other input comes in, which must change nothing.
void MonkeyRun::driveSearch(Dice& dice)
{
    tally("presses searching over several slices");
    // Of 100 searches 65 are left to finish, 20 are stopped with Escape and 15 with the clear
    // button. The last two stop after 0 to 7 slices.
    const int plan = dice.weighted({65, 20, 15});
    const int stopAt = plan == 0 ? MostSlices : dice.below(8);
    const Puzzle before = game().puzzle;
    // A stream of its own, seeded from the event's dice, so that the main stream is not moved on
    // by a search's length.
    MonkeyStream noise(dice.raw());
    for (int slice = 0; form_->searching(); ++slice) {
        if (slice >= stopAt) {
            if (plan == 2) {
                ButtonArray* clear = form_->panel(Panel::Clear);
                const QPoint p = onButton(clear, 0, dice);
                move(clear, p);
                press(clear, p, Qt::LeftButton);
                release(clear, p, Qt::LeftButton);
            } else {
                sendKey(form_.get(), Qt::Key_Escape);
            }
            if (plan == 0)
                tally("presses stopped at the most slices");
            note("search stopped");
            // Leaves without waiting: brokenWindow reports a search that has not stopped by then.
            break;
        }
        if (dice.oneIn(4)) {
            const MonkeyEvent e = noise.next(game());
            // Makes input act without taking states or starting a second driveSearch inside this
            // one.
            duringSearch_ = true;
            (void)apply(e, dice);
            duringSearch_ = false;
            note("meanwhile " + describe(e));
            // Compared just while the search still runs: the input may have been what ended it,
            // and an ended search may change the grid.
            if (form_->searching() && !samePuzzle(game().puzzle, before)) {
                // brokenWindow looks for the start of this text in the note, so the two must
                // change together.
                note("INPUT DURING THE SEARCH CHANGED THE GRID");
                break;
            }
        }
        // Gives the event loop a turn, in which the search does its next slices.
        QCoreApplication::processEvents();
    }
}

// The board as shown must be the board as the state paints it afresh: the grid, the cells, the
// marks of a pending hint and of the teacher, the frame of the option under the mouse and the
// cursor band.
std::string MonkeyRun::brokenPicture() const
{
    const Game& g = game();
    // One format for both pictures, so that pixels can be compared as plain numbers.
    const QImage shown = form_->board()->surface().convertToFormat(QImage::Format_RGB32);
    QImage fresh(shown.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels; whatever the painter leaves out would differ by chance.
    fresh.fill(Qt::white);
    {
        // The inner block ends the canvas before the pixels are read.
        Canvas canvas(fresh);
        // What lies under the mouse is not part of the game, so it has to come from the window.
        BoardPainter(canvas, g).paint(form_->hover());
    }
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != fresh.pixel(x, y)) {
                // Names the cell of the first pixel that differs, going row by row from the top.
                const BoardHit at = hitTest(g, x, y);
                return "the board shows another picture than its state at (" + std::to_string(x)
                        + ", " + std::to_string(y) + "), cell " + cellName(at.col, at.row)
                        + ": shown " + QString::number(shown.pixel(x, y), 16).toStdString()
                        + ", painted " + QString::number(fresh.pixel(x, y), 16).toStdString();
            }
    return {};
}

std::string MonkeyRun::brokenWindow() const
{
    const MainWindow& form = *form_;
    const Game& g = game();
    // By now input has driven a search to its end or stopped it, so one that still runs ignored
    // the stop.
    if (form.searching())
        return "a search still runs";
    if (note_.find("INPUT DURING THE SEARCH") != std::string::npos)
        return "input during a search changed the grid";
    // Each entry pairs a rule with whether it holds now. The text is worded as the rule, so that
    // "not so: " in front of it makes the report.
    const struct
    {
        const char* what;
        bool holds;
    } checks[] = {
            {"the size buttons work in mode new only",
             form.panel(Panel::Size)->isEnabled() == (g.play.mode == GameMode::New)},
            {"GO works in mode comp only",
             form.panel(Panel::Go)->isEnabled() == (g.play.mode == GameMode::Comp)},
            {"the backtracking buttons work in mode play only",
             form.panel(Panel::Backup)->isEnabled() == (g.play.mode == GameMode::Play)},
            {"the mode button down is the mode",
             form.panel(Panel::Mode)->buttonState(static_cast<std::uint8_t>(g.play.mode))
                     == ButtonState::Down},
            {"the size button down is the size",
             form.panel(Panel::Size)->buttonState(std::uint8_t(g.puzzle.size - MinGameSize))
                     == ButtonState::Down},
            {"\"show options\" is down while the options are shown",
             (form.panel(Panel::Options)->buttonState(0) == ButtonState::Down) == g.play.showOptions},
            {"the board box fits the size",
             form.board()->geometry()
                     == QRect(boardBoxOf(g.puzzle.size).left, boardBoxOf(g.puzzle.size).top,
                              boardPixelSize(g.puzzle.size), boardPixelSize(g.puzzle.size))},
    };
    for (const auto& check : checks)
        if (!check.holds)
            return std::string("not so: ") + check.what;
    // These buttons act once and must come up again, unlike those of the mode and size panels,
    // where the one down shows the state.
    for (std::uint8_t nr = 0; nr < 4; ++nr)
        if (form.panel(Panel::Menu)->buttonState(nr) == ButtonState::Down)
            return "a menu button stays down after its action";
    return {};
}
