#include "monkey_run.h"

#include "grid_invariants.h"

#include "puzzle_compare.h"

#include "controls/button_array.h"
#include "layout/board_geometry.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "ui/main_window.h"
#include "ui/new_puzzle_dialog.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr std::size_t RecentEvents = 40;
// Steps of a search slice: few, so that a press often takes several slices to end.
constexpr std::uint64_t SliceSteps = 20;
// A press that has not ended after this many slices is stopped.
constexpr int MostSlices = 5000;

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
    const QPointF local(p.x() + 0.5, p.y() + 0.5);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void move(QWidget* target, QPoint p, Qt::MouseButtons held = Qt::NoButton)
{
    sendMouse(target, QEvent::MouseMove, p, Qt::NoButton, held);
}

void press(QWidget* target, QPoint p, Qt::MouseButton button)
{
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
    const Rect r = array->buttonRect(std::uint8_t(nr));
    return {r.left + dice.below(r.right - r.left), r.top + dice.below(r.bottom - r.top)};
}

} // namespace

MonkeyRun::MonkeyRun(std::uint64_t seed) : stream_(seed)
{
    setShellOpenTestHook([](const std::string&) { return true; });
    setDialogTestAnswer([this](const FileDialogRequest& request) -> std::optional<std::string> {
        Dice fallback(0);
        Dice& dice = dialogDice_ ? *dialogDice_ : fallback;
        answered_ = request.kind == FileDialogRequest::Save ? files_.saveFile(dice, kept_)
                                                            : files_.openFile(dice);
        note((request.kind == FileDialogRequest::Save ? "saved as " : "opened ") + answered_->note);
        return answered_->path;
    });
    setNewPuzzleTestAnswer([this]() -> std::optional<NewPuzzleChoice> {
        Dice fallback(0);
        Dice& dice = dialogDice_ ? *dialogDice_ : fallback;
        if (dice.oneIn(6)) {
            note("new puzzle cancelled");
            return std::nullopt;
        }
        NewPuzzleChoice choice;
        choice.size = std::uint8_t(dice.between(MinGameSize, MaxGameSize));
        choice.level = AllLevels[dice.below(int(std::size(AllLevels)))];
        choice.seed = dice.raw();
        return choice;
    });
    form_ = std::make_unique<MainWindow>();
    form_->solverSliceSteps = SliceSteps;
    form_->repaintNow();
}

// The game that the step undo would take back replaced, if it replaced one.
const Game* MonkeyRun::topReplacedGame(const Game& g)
{
    return g.history.canUndo() ? g.history.nextUndo().gameBefore.get() : nullptr;
}

MonkeyRun::~MonkeyRun()
{
    form_.reset();
    setDialogTestAnswer({});
    setNewPuzzleTestAnswer({});
    setShellOpenTestHook({});
}

std::optional<MonkeyFailure> MonkeyRun::run(std::size_t count)
{
    const std::size_t end = next_ + count;
    for (; next_ < end; ++next_) {
        const MonkeyEvent event = stream_.next(form_->game);
        const std::string message = form_->message();
        const bool wasKept = kept_;
        const Game* replacedBefore = topReplacedGame(form_->game);
        const std::size_t doneBefore = form_->game.history.doneCount();
        Dice dice(event.choice);
        note_.clear();
        answered_.reset();
        dialogDice_ = &dice;
        apply(event, dice);
        if (form_->searching())
            driveSearch(dice);
        dialogDice_ = nullptr;
        QCoreApplication::processEvents();
        form_->repaintNow();

        const Game& g = form_->game;
        // A text import takes a .futo file whole, as a load does.
        if (answered_ && answered_->path
            && (form_->message().starts_with("loaded: ")
                || form_->message().starts_with("imported: "))) {
            kept_ = answered_->kept;
            tally(kept_ ? "loads" : "loads of damaged files");
        }
        const bool newMessage = form_->message() != message;
        for (const char* start : freshPuzzleMessages)
            if (newMessage && form_->message().starts_with(start))
                kept_ = true;
        // Undo may go back past the fresh grid that a damaged file's bookkeeping gave way to.
        if (damagedHistory_ && event.action == MonkeyAction::MenuItem
            && (menuItemText(event.number) == std::string_view("Undo")
                || menuItemText(event.number) == std::string_view("Redo")))
            kept_ = false;
        // Undo and redo of a step that replaced the game bring back a game whole, damaged or not.
        const bool undone = g.history.doneCount() + 1 == doneBefore
                && form_->message().starts_with("undone: ");
        const bool redone = g.history.doneCount() == doneBefore + 1
                && form_->message().starts_with("redone: ");
        if (undone && g.history.canRedo() && g.history.nextRedo().replacedGame()) {
            const auto found = keptGames_.find(g.history.nextRedo().gameBefore.get());
            kept_ = found != keptGames_.end() && found->second;
        } else if (redone && g.history.canUndo() && g.history.nextUndo().replacedGame()) {
            const auto found = keptGames_.find(g.history.nextUndo().gameAfter.get());
            kept_ = found != keptGames_.end() && found->second;
        }
        if (!kept_ && isFreshGrid(g))
            kept_ = true;
        if (const Game* replaced = topReplacedGame(g);
            replaced && replaced != replacedBefore && !undone && !redone) {
            keptGames_[replaced] = wasKept;
            keptGames_[g.history.nextUndo().gameAfter.get()] = kept_;
        }
        if (!form_->game.history.canUndo() && !form_->game.history.canRedo())
            damagedHistory_ = !kept_;
        if (newMessage) {
            for (const auto& [start, figure] : outcomes)
                if (form_->message().starts_with(start))
                    tally(figure);
            if (form_->message().find("press HINT") != std::string::npos)
                tally("hints shown");
        }
        tally("size " + std::to_string(g.puzzle.size));
        tally(std::string("mode ") + "npc"[static_cast<int>(g.play.mode)]);
        if (!kept_)
            tally("events after a damaged file");

        recent_.push_back(std::to_string(next_) + ": " + describe(event)
                          + (note_.empty() ? "" : " -> " + note_) + "  [" + form_->message() + "]");
        if (recent_.size() > RecentEvents)
            recent_.pop_front();

        std::string broken = brokenInvariant(g, kept_);
        // A click anywhere may reach the backup buttons: their messages tell.
        if (newMessage && form_->message().starts_with("backup level = "))
            saved_.at(g.backups.level) = g.puzzle;
        // A damaged file may bring filled cells with options, which a backup does not keep.
        if (broken.empty() && kept_ && newMessage && form_->message().starts_with("last action: "))
            broken = brokenReload(saved_.at(g.backups.level), g.puzzle);
        if (broken.empty())
            broken = brokenWindow();
        if (!broken.empty())
            return MonkeyFailure {next_++, broken};
    }
    return std::nullopt;
}

void MonkeyRun::note(const std::string& text) { note_ += (note_.empty() ? "" : "; ") + text; }

void MonkeyRun::apply(const MonkeyEvent& e, Dice& dice)
{
    MainWindow& form = *form_;
    QWidget* board = form.boardBox;
    const Qt::MouseButton button = mouseButtons[e.button];
    ButtonArray* const arrays[] = {form.menuButtons,   form.sizeButtons,   form.modeButtons,
                                   form.optionButtons, form.backupButtons, form.clearButton,
                                   form.goButton};
    switch (e.action) {
    case MonkeyAction::BoardMove:
        move(board, {e.x, e.y});
        break;
    case MonkeyAction::BoardClick:
        move(board, {e.x, e.y});
        [[fallthrough]];
    case MonkeyAction::BoardPress:
        press(board, {e.x, e.y}, button);
        release(board, {e.x, e.y}, button);
        break;
    case MonkeyAction::BoardDrag:
        move(board, {e.x, e.y});
        press(board, {e.x, e.y}, button);
        move(board, {e.x2, e.y2}, button);
        release(board, {e.x2, e.y2}, button);
        break;
    case MonkeyAction::WindowClick: {
        QWidget* client = form.client();
        QWidget* target = client->childAt(e.x, e.y);
        if (!target)
            target = client;
        const QPoint p = target->mapFrom(client, QPoint(e.x, e.y));
        move(target, p);
        press(target, p, button);
        release(target, p, button);
        break;
    }
    case MonkeyAction::Button:
    case MonkeyAction::ButtonAway: {
        ButtonArray* array = arrays[static_cast<int>(e.array)];
        const QPoint p = onButton(array, e.number, dice);
        const QPoint away = e.action == MonkeyAction::Button
                ? p
                : array->mapFrom(form.client(), QPoint(e.x2, e.y2));
        move(array, p);
        press(array, p, Qt::LeftButton);
        if (away != p)
            move(array, away, Qt::LeftButton);
        release(array, away, Qt::LeftButton);
        break;
    }
    case MonkeyAction::Key:
    case MonkeyAction::Digit:
    case MonkeyAction::OptionDigit:
        sendKey(&form, e.action == MonkeyAction::Key ? e.key : Qt::Key_0 + (e.key - '0'));
        break;
    case MonkeyAction::RightDigits:
        for (int i = 0; i < e.number; ++i)
            sendKey(&form, Qt::Key_0 + (rightDigit(form.game, dice) - '0'));
        break;
    case MonkeyAction::MenuItem: {
        QAction* item = form.menuItem(menuItemText(e.number));
        if (item->isEnabled())
            item->trigger();
        else
            note("disabled");
        break;
    }
    }
}

// A press of "GO" searches on from the event loop. It runs to its end, or is stopped after a
// few slices with Escape or "clear"; meanwhile other input comes in, which must change nothing.
void MonkeyRun::driveSearch(Dice& dice)
{
    tally("presses searching over several slices");
    const int plan = dice.weighted({65, 20, 15});
    const int stopAt = plan == 0 ? MostSlices : dice.below(8);
    const Puzzle before = form_->game.puzzle;
    MonkeyStream noise(dice.raw());
    for (int slice = 0; form_->searching(); ++slice) {
        if (slice >= stopAt) {
            if (plan == 2) {
                const QPoint p = onButton(form_->clearButton, 0, dice);
                move(form_->clearButton, p);
                press(form_->clearButton, p, Qt::LeftButton);
                release(form_->clearButton, p, Qt::LeftButton);
            } else {
                sendKey(form_.get(), Qt::Key_Escape);
            }
            if (plan == 0)
                tally("presses stopped at the most slices");
            note("search stopped");
            break;
        }
        if (dice.oneIn(4)) {
            const MonkeyEvent e = noise.next(form_->game);
            apply(e, dice);
            note("meanwhile " + describe(e));
            if (form_->searching() && !samePuzzle(form_->game.puzzle, before)) {
                note("INPUT DURING THE SEARCH CHANGED THE GRID");
                break;
            }
        }
        QCoreApplication::processEvents();
    }
}

std::string MonkeyRun::brokenWindow() const
{
    const MainWindow& form = *form_;
    const Game& g = form.game;
    if (form.searching())
        return "a search still runs";
    if (note_.find("INPUT DURING THE SEARCH") != std::string::npos)
        return "input during a search changed the grid";
    const struct
    {
        const char* what;
        bool holds;
    } checks[] = {
            {"the size buttons work in mode new only",
             form.sizeButtons->isEnabled() == (g.play.mode == GameMode::New)},
            {"GO works in mode comp only",
             form.goButton->isEnabled() == (g.play.mode == GameMode::Comp)},
            {"the backtracking buttons work in mode play only",
             form.backupButtons->isEnabled() == (g.play.mode == GameMode::Play)},
            {"the mode button down is the mode",
             form.modeButtons->buttonState(static_cast<std::uint8_t>(g.play.mode))
                     == ButtonState::Down},
            {"the size button down is the size",
             form.sizeButtons->buttonState(std::uint8_t(g.puzzle.size - MinGameSize))
                     == ButtonState::Down},
            {"\"show options\" is down while the options are shown",
             (form.optionButtons->buttonState(0) == ButtonState::Down) == g.play.showOptions},
            {"the board box fits the size",
             form.boardBox->geometry()
                     == QRect(boardBoxOf(g.puzzle.size).left, boardBoxOf(g.puzzle.size).top,
                              boardPixelSize(g.puzzle.size), boardPixelSize(g.puzzle.size))},
    };
    for (const auto& check : checks)
        if (!check.holds)
            return std::string("not so: ") + check.what;
    for (std::uint8_t nr = 0; nr < 4; ++nr)
        if (form.menuButtons->buttonState(nr) == ButtonState::Down)
            return "a menu button stays down after its action";
    return {};
}
