#pragma once
// The main window: the board, the control panel around it, and every button's handler. It is
// also what the puzzle model shows itself through (GameView).

#include "controls/button_array.h"
#include "model/game.h"
#include "model/game_view.h"
#include "model/undo_history.h"
#include "platform/form.h"
#include "platform/paint_box.h"
#include "ui/board_painter.h"
#include "ui/puzzle_dialogs.h"

#include <QElapsedTimer>
#include <QImage>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenuBar;
class QTimer;
class LinkPicture;

class TForm1 final : public Form, public GameView
{
public:
    // `arguments`: the command line without the program's name; exactly one is a puzzle file
    // to load before the window shows. The window is its game's view.
    explicit TForm1(const std::vector<std::string>& arguments = {});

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

    TGame model; // the puzzle in play
    BoardPainter board;
    TUndoHistory history; // of the grid's changes in modes new and play

    // GameView.
    void PaintGame() override;
    void PaintCells() override;
    void ClearCellInner(int col, int row) override;
    void PaintOptions(int col, int row) override;
    void PaintHintMarks() override;
    void ShowCursorFrame() override;
    void EraseCursorFrame() override;
    void SizeBoard(int gamesize) override;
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

    // The menu bar above the written window, and its items by name ("Undo", "Save As...").
    QMenuBar* menuBar = nullptr;
    QAction* MenuItem(const std::string& text) const;

    // What the menu bar and the written menu buttons do.
    void NewPuzzleCommand();
    void LoadCommand();
    void SaveCommand(bool askForName);
    void PrintCommand();
    void ImportTextCommand();
    void ExportTextCommand();
    void ExportPdfCommand();
    void CopyPuzzleCommand();
    void PastePuzzleCommand();
    void UndoCommand();
    void RedoCommand();

    // A press of "GO" searches in slices from the event loop, so that the window paints, moves
    // and closes meanwhile; it takes no other input then but Escape and "clear", which stop the
    // search with the grid as it was before the press.
    bool Searching() const;
    std::uint64_t solverSliceSteps; // steps of one slice; tests make them small
    qint64 progressEveryMs = 200;   // after this long a press shows how far it got, and again

protected:
    // Every key goes to the board's handlers, which never take one from a widget.
    void KeyDown(int& key, TShiftState shift) override;
    void KeyPress(char& ch) override;

private:
    void CreateMenuBar();
    // Enables the menu items that the mode, the history and a running search allow.
    void UpdateMenu();
    // Runs `action` and keeps the change of the grid it made, if any, for undo; `label` says
    // what it was, or, when empty, the change itself tells.
    template<class Action>
    void Recorded(const std::string& label, Action action);
    void RestoreGrid(const TPuzzle& grid, const std::string& message);
    // The puzzle's name, as the caption shows it; empty when it has none.
    std::string PuzzleName() const;
    // A puzzle from elsewhere (a file, a text, the clipboard) becomes the game's, in mode play.
    void TakePuzzle(const TPuzzle& puzzle, std::uint8_t hintcount, const std::string& caption);

    std::string puzzlePath_;   // the .futo file the puzzle was last loaded from or saved to
    std::uint8_t newSize_ = 5; // what "New puzzle..." asked for last
    std::uint8_t newLevel_ = 0;

    void SearchSlice();
    void StopSearch();
    void EndSearch();

    QTimer* searchTimer_;
    std::unique_ptr<QObject> searchInputFilter_; // while a press searches
    QElapsedTimer searchClock_;
    qint64 progressShownAt_ = 0;

    void CreateControlPanel();
    void ConnectControlPanel();
    // After a puzzle of another size came in: the size selector shows it and the cursor is
    // on the board again.
    void FollowLoadedSize();
};

template<class Action>
void TForm1::Recorded(const std::string& label, Action action)
{
    if (model.gamemode == gmComp) {
        action();
        return;
    }
    const TPuzzle before = model;
    action();
    if (!SameGrid(before, model)) {
        history.Record(before, model,
                       label.empty() ? DescribeChange(before, model, "a change") : label);
        UpdateMenu();
    }
}
