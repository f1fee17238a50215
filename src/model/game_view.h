#pragma once
// What a game needs from whoever shows it. The model calls these as it changes the grid, in
// intents; the main window turns them into its pixels and colours, tests record them. Texts are
// UTF-8.

#include <string>

class GameView
{
public:
    virtual ~GameView() = default;

    // The board (all col/row arguments are 1..gamesize).
    virtual void PaintGame() = 0;  // frames, signs, sign-place markers
    virtual void PaintCells() = 0; // number areas of all cells
    virtual void ClearCellInner(int col, int row) = 0;
    virtual void PaintOptions(int col, int row) = 0;
    virtual void PaintHintMarks() = 0;        // the pending finding's set and deletions
    virtual void ShowCursorFrame() = 0;       // the cursor band at cursorcol, cursorrow
    virtual void EraseCursorFrame() = 0;      // the band there wiped
    virtual void SizeBoard(int gamesize) = 0; // the board box for a gamesize x gamesize grid

    // The window.
    virtual void ShowMessage(const std::string& text) = 0; // replaces the message line
    virtual void SetCaption(const std::string& text) = 0;
    virtual void InvalidateWindow() = 0; // board, frame and labels repaint
    virtual void ProcessMessages() = 0;  // lets pending paints through

    // The control panel; none of these reports a button change back.
    virtual void ReleaseShowOptions() = 0; // "show options" up
    virtual void EnablePanels(bool sizeButtons, bool goButton, bool backtrackButtons) = 0;
    virtual void PressModeButton(int mode) = 0; // gmNew, gmPlay or gmComp shown down

    // Trace output for the debug log.
    virtual void AddDebugLine(const std::string& line) = 0;
};
