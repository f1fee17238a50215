#pragma once
// The main window: the board, the control panel around it, and every button's handler. It is
// also what the puzzle model shows itself through (GameView).

#include "controls/button_array.h"
#include "model/game_view.h"
#include "platform/form.h"
#include "platform/paint_box.h"
#include "ui/board_painter.h"
#include "ui/puzzle_dialogs.h"

#include <QImage>

#include <string>
#include <vector>

class QLabel;
class LinkPicture;

class TForm1 final : public Form, public GameView
{
public:
    // `arguments`: the command line without the program's name; exactly one is a puzzle file
    // to load before the window shows. Attaches itself as the model's view.
    explicit TForm1(const std::vector<std::string>& arguments = {});
    ~TForm1() override;

    // The parts, in the window's own order. Qt owns the widgets.
    PaintBox* gamebox;
    TKorArrayBtn* menuBtn;
    QLabel* msglabel;
    PuzzleSaveDialog SaveDialog1;
    PuzzleOpenDialog OpenDialog1;
    LinkPicture* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    TKorArrayBtn* backtrackBtn;
    TKorArrayBtn* optionBtn;
    TKorArrayBtn* sizeBtn;
    QImage lampimage1; // pictures only: drawn on "hint", never shown themselves
    QImage lampimage2;
    TKorArrayBtn* modeBtn;
    QLabel* Label5;
    TKorArrayBtn* clearBtn;
    TKorArrayBtn* goSolveBtn;

    BoardPainter board;

    // GameView.
    void PaintGame() override;
    void PaintCells() override;
    void ClearCellInner(int col, int row) override;
    void PaintOptions(int col, int row) override;
    void PaintHintMarks() override;
    void DrawCursorFrame(std::uint32_t colour) override;
    void SizeBoard(int side) override;
    void ShowMessage(const std::string& text) override;
    void SetCaption(const std::string& text) override;
    void InvalidateWindow() override;
    void ProcessMessages() override;
    void ReleaseShowOptions() override;
    void EnablePanels(bool sizeButtons, bool goButton, bool backtrackButtons) override;
    void PressModeButton(int mode) override;
    void AddDebugLine(const std::string& line) override;

    // Handlers, named after their part and event.
    void FormCreate(const std::vector<std::string>& arguments);
    void FormKeyDown(int key);
    void FormKeyPress(char ch);
    void FormPaint() override;
    void gameboxMouseDown(TMouseButton button, int x, int y);
    void gameboxMouseMove(int x, int y);
    void gameboxPaint();
    void Image1Click();
    void menuBtnBtnChange(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status,
                          TMouseButton button);
    void menuBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status);
    void sizeBtnBtnChange(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status,
                          TMouseButton button);
    void sizeBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status);
    void modeBtnBtnChange(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status,
                          TMouseButton button);
    void modeBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status);
    void optionBtnBtnChange(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status,
                            TMouseButton button);
    void optionBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status);
    void backtrackBtnBtnChange(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status,
                               TMouseButton button);
    void backtrackBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status);
    void clearBtnBtnChange(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status,
                           TMouseButton button);
    void clearBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status);
    void goSolveBtnBtnChange(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status,
                             TMouseButton button);
    void goSolveBtnBtnPaint(TKorArrayBtn* sender, std::uint8_t BtnNr, TBtnStatus status);

    // The message line as it stands.
    std::string Message() const;

protected:
    // Every key goes to the board's handlers, which never take one from a widget.
    void KeyDown(int& key, TShiftState shift) override;
    void KeyPress(char& ch) override;

private:
    void CreateControlPanel();
    void ConnectControlPanel();
    // After a puzzle of another size came in: the size selector shows it and the cursor is
    // on the board again.
    void FollowLoadedSize();
};
