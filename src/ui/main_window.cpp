/*
 * Sets up the classic window and carries input to the session and its results back. The
 * constructor builds the board, panel, menu and timers, and startUp then sets the buttons and
 * brings in a kept game or a named file. From there run hands a command to the session, present
 * shows the outcome, and followState brings board, buttons and menu in line with the session's
 * state.
 */
#include "ui/main_window.h"

#include "controls/button_array.h"
#include "controls/button_array_accessible.h"
#include "layout/board_geometry.h"
#include "model/game_modes.h"
#include "model/solver.h"
#include "platform/paint_box.h"
#include "platform/zoom.h"
#include "ui/board_accessible.h"
#include "ui/debug_window.h"
#include "ui/pictures.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int ClientWidth = 884;
constexpr int ClientHeight = 753;
constexpr int ClockTickMs = 1000;

const Font WindowFont = {"Arial", -16, 0, Colours::Black};

// The system's monotonic clock, from the first time it is asked.
std::function<std::int64_t()> monotonicClock()
{
    // The returned function shares ownership of the timer, which thus lives as long as any copy of
    // the clock.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return std::int64_t(timer->elapsed()); };
}

// Fills only the hooks left empty, so a caller may replace the clock alone and still get the
// default slices and progress interval.
WindowHooks completed(WindowHooks hooks)
{
    if (!hooks.clock)
        hooks.clock = monotonicClock();
    if (!hooks.searchSliceSteps)
        hooks.searchSliceSteps = [] { return SolverSliceSteps; };
    if (!hooks.progressEveryMs)
        hooks.progressEveryMs = [] { return std::int64_t(200); };
    return hooks;
}

} // namespace

// The members depend on their order: hooks_ is completed before session_ takes its clock, and
// boardBox_ exists before board_ takes its canvas and the session's game.
MainWindow::MainWindow(const std::vector<std::string>& arguments, Keeping keeping,
                       WindowHooks hooks)
    : hooks_(completed(std::move(hooks))),
      session_(hooks_.clock),
      keeping_(keeping),
      boardBox_(new PaintBox(client())),
      board_(boardBox_->canvas(), session_.game()),
      saveDialog_(this),
      openDialog_(this),
      clockTimer_(new QTimer(this)),
      keepTimer_(new QTimer(this)),
      searchTimer_(new QTimer(this))
{
    setClientSize(ClientWidth, ClientHeight);
    setCaption("Kelvaro");
    setColour(Colours::ButtonFace);
    setWindowFont(WindowFont);
    setMinimizeButton(true);
    setWindowIcon(QIcon(QPixmap::fromImage(appIconPicture())));

    installButtonArrayAccessibility();
    installBoardAccessibility();
    boardBox_->setObjectName("board");
    boardBox_->setColour(Colours::White);
    boardBox_->setBounds(32, BoardBoxTop, 640, 640);
    // hover_ is read at paint time, so a mouse move need only store it and invalidate the box.
    boardBox_->onPaint = [this] { board_.paint(hover_); };
    boardBox_->onMouseMove = [this](ShiftState, int x, int y) { boardMouseMove(x, y); };
    boardBox_->onMouseDown = [this](MouseButton button, ShiftState, int, int) {
        boardMouseDown(button);
    };

    createControlPanel();
    connectControlPanel();
    createMenuBar();
    createPanelKeys();
    connect(searchTimer_, &QTimer::timeout, this, [this] { searchSlice(); });
    connect(clockTimer_, &QTimer::timeout, this, [this] { updateClock(); });
    clockTimer_->start(ClockTickMs);
    // Loads the recent files before startUp, because opening a file there puts its path at the
    // front of that list.
    startKeeping();
    centerOnScreen();

    startUp(arguments);
}

void MainWindow::startUp(const std::vector<std::string>& arguments)
{
    setFocus(); // no control holds the keyboard: every key comes to the window
    clearButton_->setButtonMode(0, ButtonMode::Push);
    backupButtons_->setButtonGroup(0, 0);
    backupButtons_->setButtonGroup(1, 1);
    backupButtons_->setButtonMode(0, ButtonMode::Push);
    backupButtons_->setButtonMode(1, ButtonMode::Push);
    for (std::uint8_t i = 0; i < 3; ++i)
        optionButtons_->setButtonGroup(i, i);
    optionButtons_->setButtonMode(0, ButtonMode::Toggle);
    optionButtons_->setButtonMode(1, ButtonMode::Push);
    optionButtons_->setButtonMode(2, ButtonMode::Push);
    goButton_->setButtonMode(0, ButtonMode::Push);
    // Later texts replace this one: first what restoreKeptGame has to say, if anything, then the
    // message of a loaded file, and last the note that this window's game is kept apart.
    showMessage("welcome at the Kelvaro / solver");
    followState();
    // A file named on the command line replaces the kept game as a step that undo takes back.
    restoreKeptGame();
    // Several arguments open nothing, just like none.
    if (arguments.size() == 1)
        openPath(arguments.front(), "load", true);
    // The file's own message would hide that this window's game is kept apart.
    if (keptPlace_ && keptPlace_->number() > 1 && arguments.size() == 1)
        showMessage(apartMessage());
    followState();
}

MainWindow::~MainWindow()
{
    // A running timer means changes of the last 250 ms or so are not yet written. After an
    // accepted close the kept place is already released, and keepGame then writes nothing.
    if (keepTimer_->isActive())
        keepGame();
}

void MainWindow::run(const Command& command) { present(session_.run(command)); }

// Takes the optional parts of an outcome in turn. noteSolve comes after the message, so that its
// report of a failed write is the text that stays on the line.
void MainWindow::present(Outcome outcome)
{
    for (const std::string& line : outcome.trace)
        addDebugLine(line);
    if (outcome.newGame)
        invalidate();
    if (outcome.message)
        showMessage(*outcome.message);
    if (outcome.solved)
        noteSolve(*outcome.solved);
    if (outcome.fileTaken)
        rememberRecent(*outcome.fileTaken);
    followState();
    // Each call restarts the wait: commands 100 ms apart lead to one write, 250 ms after the last.
    keepSoon();
}

void MainWindow::followState()
{
    const Game& game = session_.game();
    const Rect box = boardBoxOf(game.puzzle.size);
    // A new puzzle size can move or resize the box. The form is then repainted as well, since
    // paintForm draws the surround from the box's bounds.
    if (boardBox_->bounds() != QRect(box.left, box.top, box.width(), box.height())) {
        boardBox_->setBounds(box.left, box.top, box.width(), box.height());
        invalidate();
    }
    // The board is drawn from the state, whatever changed.
    boardBox_->invalidate();
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(boardBox_, QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&shown);
    }

    const ModeRules& rules = rulesOf(game.play.mode);
    sizeButtons_->setEnabled(rules.sizeButtons);
    goButton_->setEnabled(rules.goButton);
    backupButtons_->setEnabled(rules.backupButtons);
    // The mode's value doubles as its button index, so the enum and the mode panel must keep the
    // same order.
    const auto mode = static_cast<std::uint8_t>(game.play.mode);
    if (modeButtons_->buttonState(mode) != ButtonState::Down)
        modeButtons_->setButtonDown(mode);
    // Size buttons count from the smallest size: MinGameSize is index 0, MinGameSize + 1 is index
    // 1.
    const auto size = static_cast<std::uint8_t>(game.puzzle.size - MinGameSize);
    if (sizeButtons_->buttonState(size) != ButtonState::Down)
        sizeButtons_->setButtonDown(size);
    // This button can be up or down by itself, so it is corrected in both directions.
    const bool optionsDown = optionButtons_->buttonState(ShowOptionsButton) == ButtonState::Down;
    if (optionsDown && !game.play.showOptions)
        optionButtons_->setButtonUp(ShowOptionsButton);
    else if (!optionsDown && game.play.showOptions)
        optionButtons_->setButtonDown(ShowOptionsButton);

    followShown();
    updateMenu();
}

void MainWindow::paintForm()
{
    // QRect::right() is one less than left + width, so the edges are added up here: a box at 32
    // that is 640 wide ends at 672, not 671.
    const QRect box = boardBox_->bounds();
    paintBoardSurround(canvas(), {box.left(), box.top(), box.left() + box.width(),
                                  box.top() + box.height()},
                       session_.game().puzzle.size);
}

// Moves within one element cost a hit test and no repaint. hover_ is also what the next click acts
// on.
void MainWindow::boardMouseMove(int x, int y)
{
    hover_ = hitTest(session_.game(), x, y);
    if (hover_ != lastHover_)
        boardBox_->invalidate();
    lastHover_ = hover_;
}

// The press carries no position of its own: the click goes to the element that the last move left
// in hover_.
void MainWindow::boardMouseDown(MouseButton button)
{
    run(command::ClickBoard {hover_, button});
}

// While a search runs, Escape stops it and other keys are dropped; keyPress drops typed characters
// in the same way.
void MainWindow::keyDown(int& key, ShiftState)
{
    if (!searching())
        run(command::PressKey {key});
    else if (key == KeyCode::Escape)
        stopSearch();
}

void MainWindow::keyPress(char& ch)
{
    if (!searching())
        run(command::TypeChar {ch});
}

std::string MainWindow::message() const { return messageLine_->text().toStdString(); }

void MainWindow::showMessage(const std::string& text)
{
    const QString whole = QString::fromStdString(text);
    messageLine_->setText(whole);
    // A step of the teacher can be longer than the line: the whole of it when hovering.
    const bool cut = messageLine_->fontMetrics().horizontalAdvance(whole)
            > writtenGeometry(*messageLine_).width();
    // A text that fits clears the tip, or the one of an earlier, longer message would remain.
    messageLine_->setToolTip(cut ? whole : QString());
}

// The array must list the panels in the order of the Panel values, which index it.
ButtonArray* MainWindow::panel(Panel panel) const
{
    ButtonArray* const arrays[] = {menuButtons_, sizeButtons_,  modeButtons_, optionButtons_,
                                   backupButtons_, clearButton_, goButton_};
    return arrays[static_cast<int>(panel)];
}
