// The main window as the puzzle model sees it.

#include "ui/main_window.h"

#include "layout/board_geometry.h"
#include "platform/message_pump.h"
#include "ui/debug_window.h"

#include <QLabel>

void TForm1::PaintGame() { board.PaintGame(); }
void TForm1::PaintCells() { board.PaintCells(); }
void TForm1::ClearCellInner(int col, int row) { board.ClearCellInner(col, row); }
void TForm1::PaintOptions(int col, int row) { board.PaintOptions(col, row); }
void TForm1::PaintHintMarks() { board.PaintHintMarks(); }
void TForm1::ShowCursorFrame() { board.DrawCursorFrame(CursorColour); }
void TForm1::EraseCursorFrame() { board.DrawCursorFrame(clWhite); }

void TForm1::SizeBoard(int gamesize)
{
    const TRect box = BoardBox(gamesize);
    gamebox->SetBounds(box.left, box.top, box.Width(), box.Height());
}

void TForm1::ShowMessage(const std::string& text)
{
    msglabel->setText(QString::fromStdString(text));
}

void TForm1::SetCaption(const std::string& text) { Form::SetCaption(text); }

void TForm1::InvalidateWindow() { Invalidate(); }

void TForm1::ProcessMessages()
{
    // Paints only: a mouse release handled in the middle of a button's own handler would reach
    // the button before it knows it is pressed, and leave it down.
    ::ProcessMessages(TPumpMode::PaintsOnly);
}

void TForm1::ReleaseShowOptions() { optionBtn->BtnUp(0); }

void TForm1::EnablePanels(bool sizeButtons, bool goButton, bool backtrackButtons)
{
    sizeBtn->setEnabled(sizeButtons);
    goSolveBtn->setEnabled(goButton);
    backtrackBtn->setEnabled(backtrackButtons);
}

void TForm1::PressModeButton(int mode) { modeBtn->BtnDown(std::uint8_t(mode)); }

void TForm1::AddDebugLine(const std::string& line) { ::AddDebugLine(line); }
