#include "ui/main_window.h"

#include "io/file_results.h"
#include "io/puzzle_file.h"
#include "layout/board_geometry.h"
#include "model/game_modes.h"
#include "model/checks.h"
#include "model/cursor.h"
#include "model/grid.h"
#include "model/solver.h"
#include "platform/zoom.h"
#include "teacher/coach.h"
#include "controls/button_array_accessible.h"
#include "ui/board_accessible.h"
#include "ui/board_input.h"
#include "ui/debug_window.h"
#include "ui/panel_layout.h"
#include "ui/pictures.h"

#include <QAccessible>
#include <QIcon>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int ClientWidth = 884;
constexpr int ClientHeight = 753;

const Font WindowFont = {"Arial", -16, 0, Colours::Black};

} // namespace

MainWindow::MainWindow(const std::vector<std::string>& arguments, Keeping keeping)
    : boardBox(new PaintBox(client())),
      saveDialog(this),
      openDialog(this),
      board(boardBox->canvas(), game),
      solverSliceSteps(SolverSliceSteps),
      keeping_(keeping),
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
    boardBox->setObjectName("board");
    boardBox->setColour(Colours::White);
    boardBox->setBounds(32, BoardBoxTop, 640, 640);
    boardBox->onPaint = [this] { boardPaint(); };
    boardBox->onMouseMove = [this](ShiftState, int x, int y) { boardMouseMove(x, y); };
    boardBox->onMouseDown = [this](MouseButton button, ShiftState, int x, int y) {
        boardMouseDown(button, x, y);
    };

    createControlPanel();
    connectControlPanel();
    createMenuBar();
    createPanelKeys();
    connect(searchTimer_, &QTimer::timeout, this, [this] { searchSlice(); });
    startClock();
    startKeeping();
    centerOnScreen();

    startUp(arguments);
}

void MainWindow::startUp(const std::vector<std::string>& arguments)
{
    setFocus(); // no control holds the keyboard: every key comes to the window
    game.play.mode = GameMode::New;
    setGameSize(game, 5);
    initGame(game);
    clearButton->setButtonMode(0, ButtonMode::Push);
    backupButtons->setButtonGroup(0, 0);
    backupButtons->setButtonGroup(1, 1);
    backupButtons->setButtonMode(0, ButtonMode::Push);
    backupButtons->setButtonMode(1, ButtonMode::Push);
    for (std::uint8_t i = 0; i < 3; ++i)
        optionButtons->setButtonGroup(i, i);
    optionButtons->setButtonMode(0, ButtonMode::Toggle);
    optionButtons->setButtonMode(1, ButtonMode::Push);
    optionButtons->setButtonMode(2, ButtonMode::Push);
    goButton->setButtonMode(0, ButtonMode::Push);
    moveCursor(game, 1, 1);
    game.changes.say("welcome at the Kelvaro / solver");
    follow();
    // A file named on the command line replaces the kept game as a step that undo takes back.
    if (restoreKeptGame())
        invalidate();
    if (arguments.size() == 1)
        openPath(arguments.front(), "load", true);
    // The file's own message would hide that this window's game is kept apart.
    if (keptPlace_ && keptPlace_->number() > 1 && arguments.size() == 1)
        game.changes.say(apartMessage());
    follow();
}

MainWindow::~MainWindow()
{
    if (keepTimer_->isActive())
        keepGame();
}

void MainWindow::follow()
{
    refreshTeacherMarks(game, autoCheck_);
    Changes changes = game.takeChanges();
    for (const std::string& line : changes.trace)
        addDebugLine(line);

    const Rect box = boardBoxOf(game.puzzle.size);
    if (boardBox->bounds() != QRect(box.left, box.top, box.width(), box.height()))
        boardBox->setBounds(box.left, box.top, box.width(), box.height());
    for (const BoardChange& change : changes.board)
        board.show(change);
    if (!changes.board.empty() && QAccessible::isActive()) {
        QAccessibleEvent shown(boardBox, QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&shown);
    }

    const ModeRules& rules = rulesOf(game.play.mode);
    sizeButtons->setEnabled(rules.sizeButtons);
    goButton->setEnabled(rules.goButton);
    backupButtons->setEnabled(rules.backupButtons);
    const auto mode = static_cast<std::uint8_t>(game.play.mode);
    if (modeButtons->buttonState(mode) != ButtonState::Down)
        modeButtons->setButtonDown(mode);
    const auto size = static_cast<std::uint8_t>(game.puzzle.size - MinGameSize);
    if (sizeButtons->buttonState(size) != ButtonState::Down)
        sizeButtons->setButtonDown(size);
    const bool optionsDown = optionButtons->buttonState(ShowOptionsButton) == ButtonState::Down;
    if (optionsDown && !game.play.showOptions)
        optionButtons->setButtonUp(ShowOptionsButton);
    else if (!optionsDown && game.play.showOptions)
        optionButtons->setButtonDown(ShowOptionsButton);

    if (changes.message)
        showMessage(*changes.message);
    if (game.play.mode == GameMode::Play && !game.clock.stopped && gridSolved(game.puzzle))
        noteSolve();
    updateClock();
    updateMenu();
    keepSoon();
}

void MainWindow::paintForm()
{
    const QRect box = boardBox->bounds();
    paintBoardSurround(canvas(), {box.left(), box.top(), box.left() + box.width(),
                                  box.top() + box.height()},
                       game.puzzle.size);
}

void MainWindow::boardPaint() { board.paintWhole(); }

void MainWindow::boardMouseMove(int x, int y) { mouseMoveOnBoard(game, board, x, y); }

void MainWindow::boardMouseDown(MouseButton button, int, int)
{
    act("", [&] { mouseDownOnBoard(game, button); });
}

void MainWindow::formKeyDown(int key)
{
    act(key == KeyCode::Return ? "hint" : "", [&] { keyDownOnBoard(game, key); });
}

void MainWindow::formKeyPress(char ch)
{
    act("", [&] { keyPressOnBoard(game, ch); });
}

void MainWindow::keyDown(int& key, ShiftState)
{
    if (!searching())
        formKeyDown(key);
    else if (key == KeyCode::Escape)
        stopSearch();
}

void MainWindow::keyPress(char& ch)
{
    if (!searching())
        formKeyPress(ch);
}

std::string MainWindow::message() const { return messageLine->text().toStdString(); }

void MainWindow::showMessage(const std::string& text)
{
    const QString whole = QString::fromStdString(text);
    messageLine->setText(whole);
    // A step of the teacher can be longer than the line: the whole of it when hovering.
    const bool cut = messageLine->fontMetrics().horizontalAdvance(whole)
            > writtenGeometry(*messageLine).width();
    messageLine->setToolTip(cut ? whole : QString());
}
