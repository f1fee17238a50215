#include "ui/main_window.h"

#include "io/puzzle_file.h"
#include "model/cursor.h"
#include "model/grid.h"
#include "model/state.h"
#include "ui/board_input.h"
#include "ui/pictures.h"

#include <QIcon>
#include <QLabel>

namespace {

constexpr int ClientWidth = 884;
constexpr int ClientHeight = 753;
constexpr int BoardTop = 64;

const TFont WindowFont = {"Arial", -16, 0, clBlack};

} // namespace

TForm1::TForm1(const std::vector<std::string>& arguments)
    : gamebox(new PaintBox(this)), SaveDialog1(this), OpenDialog1(this), board(gamebox->canvas())
{
    SetClientSize(ClientWidth, ClientHeight);
    SetCaption("Kelvaro");
    SetColor(clBtnFace);
    SetWindowFont(WindowFont);
    SetMinimizeButton(true);
    setWindowIcon(QIcon(QPixmap::fromImage(AppIconPicture())));

    gamebox->SetColor(clWhite);
    gamebox->SetBounds(32, BoardTop, 640, 640);
    gamebox->OnPaint = [this] { gameboxPaint(); };
    gamebox->OnMouseMove = [this](TShiftState, int x, int y) { gameboxMouseMove(x, y); };
    gamebox->OnMouseDown = [this](TMouseButton button, TShiftState, int x, int y) {
        gameboxMouseDown(button, x, y);
    };

    CreateControlPanel();
    ConnectControlPanel();
    CenterOnScreen();

    AttachView(this);
    FormCreate(arguments);
}

TForm1::~TForm1()
{
    if (&View() == this)
        AttachView(nullptr);
}

void TForm1::FormCreate(const std::vector<std::string>& arguments)
{
    setFocus(); // no control holds the keyboard: every key comes to the window
    gamemode = gmNew;
    SetGameSize(5);
    InitGame();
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
        LoadPuzzleFile(arguments.front());
        FollowLoadedSize();
    }
}

void TForm1::FormPaint()
{
    PaintBoardSurround(canvas(),
                       {gamebox->x(), gamebox->y(), gamebox->x() + gamebox->width(),
                        gamebox->y() + gamebox->height()});
}

void TForm1::gameboxPaint()
{
    board.PaintGame();
    board.PaintCells();
    ShowCursor();
}

void TForm1::gameboxMouseMove(int x, int y) { BoardMouseMove(board, x, y); }

void TForm1::gameboxMouseDown(TMouseButton button, int, int) { BoardMouseDown(board, button); }

void TForm1::FormKeyDown(int key) { BoardKeyDown(board, key); }

void TForm1::FormKeyPress(char ch) { BoardKeyPress(ch); }

void TForm1::KeyDown(int& key, TShiftState) { FormKeyDown(key); }

void TForm1::KeyPress(char& ch) { FormKeyPress(ch); }

void TForm1::FollowLoadedSize()
{
    sizeBtn->BtnDown(std::uint8_t(gamesize - MinGameSize));
    // A smaller puzzle would leave the cursor off the board, where no key reaches a cell.
    if (cursorcol > gamesize || cursorrow > gamesize) {
        cursorcol = 1;
        cursorrow = 1;
    }
}

std::string TForm1::Message() const { return msglabel->text().toStdString(); }
