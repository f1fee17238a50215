#pragma once
// What the puzzle needs from whoever shows it. The model calls these as it changes the grid;
// the main window implements them, tests record them. Texts are UTF-8.

#include <cstdint>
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
    virtual void PaintHintMarks() = 0;                      // lime and red boxes of `hints`
    virtual void DrawCursorFrame(std::uint32_t colour) = 0; // the band at cursorcol, cursorrow
    virtual void SizeBoard(int side) = 0;                   // the board box becomes side x side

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

// The view the model talks to; a view that shows nothing until one is attached.
GameView& View();
// Attaches a view (nullptr detaches). The caller keeps it alive while attached.
void AttachView(GameView* view);
