#include "ui/main_window.h"

#include "io/puzzle_file.h"
#include "layout/board_geometry.h"
#include "model/cursor.h"
#include "model/grid.h"
#include "ui/board_input.h"
#include "ui/pictures.h"

#include "model/solver.h"

#include <QIcon>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int ClientWidth = 884;
constexpr int ClientHeight = 753;

const TFont WindowFont = {"Arial", -16, 0, clBlack};

} // namespace

TForm1::TForm1(const std::vector<std::string>& arguments)
    : gamebox(new PaintBox(Client())),
      SaveDialog1(this),
      OpenDialog1(this),
      board(gamebox->canvas(), model),
      solverSliceSteps(SolverSliceSteps),
      searchTimer_(new QTimer(this))
{
    SetClientSize(ClientWidth, ClientHeight);
    SetCaption("Kelvaro");
    SetColor(clBtnFace);
    SetWindowFont(WindowFont);
    SetMinimizeButton(true);
    setWindowIcon(QIcon(QPixmap::fromImage(AppIconPicture())));

    gamebox->SetColor(clWhite);
    gamebox->SetBounds(32, BoardBoxTop, 640, 640);
    gamebox->OnPaint = [this] { gameboxPaint(); };
    gamebox->OnMouseMove = [this](TShiftState, int x, int y) { gameboxMouseMove(x, y); };
    gamebox->OnMouseDown = [this](TMouseButton button, TShiftState, int x, int y) {
        gameboxMouseDown(button, x, y);
    };

    CreateControlPanel();
    ConnectControlPanel();
    CreateMenuBar();
    connect(searchTimer_, &QTimer::timeout, this, [this] { SearchSlice(); });
    CenterOnScreen();

    model.view = this;
    FormCreate(arguments);
}

void TForm1::FormCreate(const std::vector<std::string>& arguments)
{
    setFocus(); // no control holds the keyboard: every key comes to the window
    model.gamemode = gmNew;
    SetGameSize(model, 5);
    InitGame(model);
    clearBtn->SetBtnMode(0, bmPush);
    modeBtn->BtnDown(0);
    backtrackBtn->SetBtnGroup(0, 0);
    backtrackBtn->SetBtnGroup(1, 1);
    backtrackBtn->SetBtnMode(0, bmPush);
    backtrackBtn->SetBtnMode(1, bmPush);
    for (std::uint8_t i = 0; i < 3; ++i)
        optionBtn->SetBtnGroup(i, i);
    optionBtn->SetBtnMode(0, bmToggle);
    optionBtn->SetBtnMode(1, bmPush);
    optionBtn->SetBtnMode(2, bmPush);
    sizeBtn->BtnDown(1);
    sizeBtnBtnChange(sizeBtn, 1, stDown, mbLeft);
    goSolveBtn->SetBtnMode(0, bmPush);
    // As mode new leaves them: "GO" and the backtracking buttons wait for their modes.
    EnablePanels(true, false, false);
    ShowMessage("welcome at the Kelvaro / solver");
    if (arguments.size() == 1) {
        LoadPuzzleFile(model, arguments.front());
        FollowLoadedSize();
    }
    UpdateMenu();
}

void TForm1::FormPaint()
{
    PaintBoardSurround(canvas(),
                       {gamebox->x(), gamebox->y(), gamebox->x() + gamebox->width(),
                        gamebox->y() + gamebox->height()},
                       model.gamesize);
}

void TForm1::gameboxPaint()
{
    board.PaintGame();
    board.PaintCells();
    ShowCursor(model);
}

void TForm1::gameboxMouseMove(int x, int y) { BoardMouseMove(model, board, x, y); }

void TForm1::gameboxMouseDown(TMouseButton button, int, int)
{
    Recorded("", [&] { BoardMouseDown(model, board, button); });
}

void TForm1::FormKeyDown(int key)
{
    Recorded(key == vkReturn ? "hint" : "", [&] { BoardKeyDown(model, board, key); });
}

void TForm1::FormKeyPress(char ch)
{
    Recorded("", [&] { BoardKeyPress(model, ch); });
}

void TForm1::KeyDown(int& key, TShiftState)
{
    if (!Searching())
        FormKeyDown(key);
    else if (key == vkEscape)
        StopSearch();
}

void TForm1::KeyPress(char& ch)
{
    if (!Searching())
        FormKeyPress(ch);
}

void TForm1::FollowLoadedSize()
{
    sizeBtn->BtnDown(std::uint8_t(model.gamesize - MinGameSize));
    // A smaller puzzle would leave the cursor off the board, where no key reaches a cell.
    if (model.cursorcol > model.gamesize || model.cursorrow > model.gamesize) {
        model.cursorcol = 1;
        model.cursorrow = 1;
    }
}

std::string TForm1::Message() const { return msglabel->text().toStdString(); }
