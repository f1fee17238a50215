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

void SendMouse(QWidget* target, QEvent::Type type, QPoint p, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    const QPointF local(p.x() + 0.5, p.y() + 0.5);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void Move(QWidget* target, QPoint p, Qt::MouseButtons held = Qt::NoButton)
{
    SendMouse(target, QEvent::MouseMove, p, Qt::NoButton, held);
}

void Press(QWidget* target, QPoint p, Qt::MouseButton button)
{
    SendMouse(target, QEvent::MouseButtonPress, p, button, button);
}

void Release(QWidget* target, QPoint p, Qt::MouseButton button)
{
    SendMouse(target, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
}

// The text a keyboard gives with each key, as Qt passes it on.
QString KeyText(int key)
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

void SendKey(QWidget* form, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, KeyText(key));
    QApplication::sendEvent(form, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, KeyText(key));
    QApplication::sendEvent(form, &release);
}

// A point of a button, anywhere on it.
QPoint OnButton(TKorArrayBtn* array, int nr, TDice& dice)
{
    const TRect r = array->BtnRect(std::uint8_t(nr));
    return {r.left + dice.Below(r.right - r.left), r.top + dice.Below(r.bottom - r.top)};
}

} // namespace

TMonkeyRun::TMonkeyRun(std::uint64_t seed) : stream_(seed)
{
    SetShellOpenTestHook([](const std::string&) {});
    SetDialogTestAnswer([this](const FileDialogRequest& request) -> std::optional<std::string> {
        TDice fallback(0);
        TDice& dice = dialogDice_ ? *dialogDice_ : fallback;
        answered_ = request.kind == FileDialogRequest::Save ? files_.Save(dice, kept_)
                                                            : files_.Open(dice);
        Note((request.kind == FileDialogRequest::Save ? "saved as " : "opened ") + answered_->note);
        return answered_->path;
    });
    SetNewPuzzleTestAnswer([this]() -> std::optional<TNewPuzzleChoice> {
        TDice fallback(0);
        TDice& dice = dialogDice_ ? *dialogDice_ : fallback;
        if (dice.OneIn(6)) {
            Note("new puzzle cancelled");
            return std::nullopt;
        }
        TNewPuzzleChoice choice;
        choice.size = std::uint8_t(dice.Between(MinGameSize, MaxGameSize));
        choice.level = AllLevels[dice.Below(int(std::size(AllLevels)))];
        choice.seed = dice.Raw();
        return choice;
    });
    form_ = std::make_unique<TForm1>();
    form_->solverSliceSteps = SliceSteps;
    form_->Update();
}

TMonkeyRun::~TMonkeyRun()
{
    form_.reset();
    SetDialogTestAnswer({});
    SetNewPuzzleTestAnswer({});
    SetShellOpenTestHook({});
}

std::optional<TMonkeyFailure> TMonkeyRun::Run(std::size_t count)
{
    const std::size_t end = next_ + count;
    for (; next_ < end; ++next_) {
        const TMonkeyEvent event = stream_.Next(form_->model);
        const std::string message = form_->Message();
        TDice dice(event.choice);
        note_.clear();
        answered_.reset();
        dialogDice_ = &dice;
        Apply(event, dice);
        if (form_->Searching())
            DriveSearch(dice);
        dialogDice_ = nullptr;
        QCoreApplication::processEvents();
        form_->Update();

        const TGame& g = form_->model;
        // A text import takes a .futo file whole, as a load does.
        if (answered_ && answered_->path
            && (form_->Message().starts_with("loaded: ")
                || form_->Message().starts_with("imported: "))) {
            kept_ = answered_->kept;
            Count(kept_ ? "loads" : "loads of damaged files");
        }
        const bool newMessage = form_->Message() != message;
        for (const char* start : freshPuzzleMessages)
            if (newMessage && form_->Message().starts_with(start))
                kept_ = true;
        // Undo may go back past the fresh grid that a damaged file's bookkeeping gave way to.
        if (damagedHistory_ && event.action == TMonkeyAction::MenuItem
            && (MenuItemText(event.nr) == std::string_view("Undo")
                || MenuItemText(event.nr) == std::string_view("Redo")))
            kept_ = false;
        if (!kept_ && IsFreshGrid(g))
            kept_ = true;
        if (!form_->history.CanUndo() && !form_->history.CanRedo())
            damagedHistory_ = !kept_;
        if (newMessage) {
            for (const auto& [start, figure] : outcomes)
                if (form_->Message().starts_with(start))
                    Count(figure);
            if (form_->Message().find("press HINT") != std::string::npos)
                Count("hints shown");
        }
        Count("size " + std::to_string(g.gamesize));
        Count(std::string("mode ") + "npc"[g.gamemode]);
        if (!kept_)
            Count("events after a damaged file");

        recent_.push_back(std::to_string(next_) + ": " + Describe(event)
                          + (note_.empty() ? "" : " -> " + note_) + "  [" + form_->Message() + "]");
        if (recent_.size() > RecentEvents)
            recent_.pop_front();

        std::string broken = BrokenInvariant(g, kept_);
        if (broken.empty())
            broken = BrokenWindow();
        if (!broken.empty())
            return TMonkeyFailure {next_++, broken};
    }
    return std::nullopt;
}

void TMonkeyRun::Note(const std::string& text) { note_ += (note_.empty() ? "" : "; ") + text; }

void TMonkeyRun::Apply(const TMonkeyEvent& e, TDice& dice)
{
    TForm1& form = *form_;
    QWidget* board = form.gamebox;
    const Qt::MouseButton button = mouseButtons[e.button];
    TKorArrayBtn* const arrays[] = {form.menuBtn,   form.sizeBtn,      form.modeBtn,
                                    form.optionBtn, form.backtrackBtn, form.clearBtn,
                                    form.goSolveBtn};
    switch (e.action) {
    case TMonkeyAction::BoardMove:
        Move(board, {e.x, e.y});
        break;
    case TMonkeyAction::BoardClick:
        Move(board, {e.x, e.y});
        [[fallthrough]];
    case TMonkeyAction::BoardPress:
        Press(board, {e.x, e.y}, button);
        Release(board, {e.x, e.y}, button);
        break;
    case TMonkeyAction::BoardDrag:
        Move(board, {e.x, e.y});
        Press(board, {e.x, e.y}, button);
        Move(board, {e.x2, e.y2}, button);
        Release(board, {e.x2, e.y2}, button);
        break;
    case TMonkeyAction::WindowClick: {
        QWidget* client = form.Client();
        QWidget* target = client->childAt(e.x, e.y);
        if (!target)
            target = client;
        const QPoint p = target->mapFrom(client, QPoint(e.x, e.y));
        Move(target, p);
        Press(target, p, button);
        Release(target, p, button);
        break;
    }
    case TMonkeyAction::Button:
    case TMonkeyAction::ButtonAway: {
        TKorArrayBtn* array = arrays[e.array];
        const QPoint p = OnButton(array, e.nr, dice);
        const QPoint away = e.action == TMonkeyAction::Button
                ? p
                : array->mapFrom(form.Client(), QPoint(e.x2, e.y2));
        Move(array, p);
        Press(array, p, Qt::LeftButton);
        if (away != p)
            Move(array, away, Qt::LeftButton);
        Release(array, away, Qt::LeftButton);
        break;
    }
    case TMonkeyAction::Key:
    case TMonkeyAction::Digit:
    case TMonkeyAction::OptionDigit:
        SendKey(&form, e.action == TMonkeyAction::Key ? e.key : Qt::Key_0 + (e.key - '0'));
        break;
    case TMonkeyAction::RightDigits:
        for (int i = 0; i < e.nr; ++i)
            SendKey(&form, Qt::Key_0 + (RightDigit(form.model, dice) - '0'));
        break;
    case TMonkeyAction::MenuItem: {
        QAction* item = form.MenuItem(MenuItemText(e.nr));
        if (item->isEnabled())
            item->trigger();
        else
            Note("disabled");
        break;
    }
    }
}

// A press of "GO" searches on from the event loop. It runs to its end, or is stopped after a
// few slices with Escape or "clear"; meanwhile other input comes in, which must change nothing.
void TMonkeyRun::DriveSearch(TDice& dice)
{
    Count("presses searching over several slices");
    const int plan = dice.Weighted({65, 20, 15});
    const int stopAt = plan == 0 ? MostSlices : dice.Below(8);
    const TPuzzle before = form_->model;
    TMonkeyStream noise(dice.Raw());
    for (int slice = 0; form_->Searching(); ++slice) {
        if (slice >= stopAt) {
            if (plan == 2) {
                const QPoint p = OnButton(form_->clearBtn, 0, dice);
                Move(form_->clearBtn, p);
                Press(form_->clearBtn, p, Qt::LeftButton);
                Release(form_->clearBtn, p, Qt::LeftButton);
            } else {
                SendKey(form_.get(), Qt::Key_Escape);
            }
            if (plan == 0)
                Count("presses stopped at the most slices");
            Note("search stopped");
            break;
        }
        if (dice.OneIn(4)) {
            const TMonkeyEvent e = noise.Next(form_->model);
            Apply(e, dice);
            Note("meanwhile " + Describe(e));
            if (form_->Searching() && !SamePuzzle(form_->model, before)) {
                Note("INPUT DURING THE SEARCH CHANGED THE GRID");
                break;
            }
        }
        QCoreApplication::processEvents();
    }
}

std::string TMonkeyRun::BrokenWindow() const
{
    const TForm1& form = *form_;
    const TGame& g = form.model;
    if (form.Searching())
        return "a search still runs";
    if (note_.find("INPUT DURING THE SEARCH") != std::string::npos)
        return "input during a search changed the grid";
    const struct
    {
        const char* what;
        bool holds;
    } checks[] = {
            {"the size buttons work in mode new only",
             form.sizeBtn->isEnabled() == (g.gamemode == gmNew)},
            {"GO works in mode comp only", form.goSolveBtn->isEnabled() == (g.gamemode == gmComp)},
            {"the backtracking buttons work in mode play only",
             form.backtrackBtn->isEnabled() == (g.gamemode == gmPlay)},
            {"the mode button down is the mode", form.modeBtn->GetBtnState(g.gamemode) == stDown},
            {"the size button down is the size",
             form.sizeBtn->GetBtnState(std::uint8_t(g.gamesize - MinGameSize)) == stDown},
            {"\"show options\" is down while the options are shown",
             (form.optionBtn->GetBtnState(0) == stDown) == g.showoptions},
            {"the board box fits the size",
             form.gamebox->geometry()
                     == QRect(BoardBox(g.gamesize).left, BoardBox(g.gamesize).top,
                              BoardPixelSize(g.gamesize), BoardPixelSize(g.gamesize))},
    };
    for (const auto& check : checks)
        if (!check.holds)
            return std::string("not so: ") + check.what;
    for (std::uint8_t nr = 0; nr < 4; ++nr)
        if (form.menuBtn->GetBtnState(nr) == stDown)
            return "a menu button stays down after its action";
    return {};
}
