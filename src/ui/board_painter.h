#pragma once
// The board as the model describes it, drawn on the board box's canvas, and the decoration
// the main window draws around the box.
//
// Nothing here is stored: a full paint rebuilds the picture from the grid, and every other
// operation draws straight onto the surface the moment the model changes. col, row are
// 1..gamesize; n is 1..9.

#include "model/game.h"
#include "platform/canvas.h"

inline constexpr TColor GivenColour = 0xCF0000;
inline constexpr TColor PlayerColour = clBlack;
inline constexpr TColor SolverColour = 0x0080FF;
inline constexpr TColor OptionColour = 0x606060;
inline constexpr TColor SignPlaceColour = clRed;
inline constexpr TColor HintSetColour = clLime;
inline constexpr TColor HintDeleteColour = clRed;
inline constexpr TColor BoardFrameColour = clGray;
// The frame's top and left edges; the bottom and right ones are BoardFrameColour.
inline constexpr TColor BoardFrameShadow = clBlack;
inline constexpr TColor CursorColour = 0x00A0F0; // amber

class BoardPainter
{
public:
    // Draws `game` on `canvas`; both must outlive the painter.
    BoardPainter(Canvas& canvas, const TGame& game) : canvas_(canvas), game_(game) { }

    void ClearBoard(); // the whole box white
    void PaintCellFrame(int col, int row);
    void MarkHorSignPlace(int col, int row);
    void MarkVerSignPlace(int col, int row);
    void ClearCellInner(int col, int row);
    void PaintOptions(int col, int row);
    void PaintSigns(int col, int row);
    void PaintNumber(int col, int row);
    void FrameOption(int col, int row, int n, TColor colour);
    void DrawCursorFrame(TColor colour); // at cursorcol, cursorrow, which must exist

    void PaintGame();      // frames, signs, and in mode new the sign places
    void PaintCells();     // every number area
    void PaintHintMarks(); // the pending finding of `hints`

private:
    Canvas& canvas_;
    const TGame& game_;
};

// The main window's own painting around the board box at `box` (window coordinates): the
// two-pixel frame, the column digits and row letters, and the grey connector lines of the
// control panel.
void PaintBoardSurround(Canvas& window, const TRect& box, int gamesize);
