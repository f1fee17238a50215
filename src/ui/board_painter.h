#pragma once
// The board as the game describes it, drawn on the board box's canvas, and the decoration the
// main window draws around the box.
//
// Every paint draws the whole board from the state: the grid and its signs, the cells, the
// teacher's marks, the pending finding of the hint pass, the cursor band and the frame of the
// option under the mouse. col, row are 1..size; n is 1..9.

#include "model/game.h"
#include "platform/canvas.h"

inline constexpr Colour BoardGivenColour = 0xCF0000;
inline constexpr Colour BoardPlayerColour = Colours::Black;
inline constexpr Colour BoardSolverColour = 0x0080FF;
inline constexpr Colour BoardOptionColour = 0x606060;
inline constexpr Colour SignPlaceColour = Colours::Red;
inline constexpr Colour HintSetColour = Colours::Lime;
inline constexpr Colour HintDeleteColour = Colours::Red;
inline constexpr Colour BoardFrameColour = Colours::Grey;
// The frame's top and left edges; the bottom and right ones are BoardFrameColour.
inline constexpr Colour BoardFrameShadow = Colours::Black;
inline constexpr Colour CursorColour = 0x00A0F0; // amber
inline constexpr Colour HoverColour = Colours::Red; // the option under the mouse

class BoardPainter
{
public:
    // Draws `game` on `canvas`; both must outlive the painter.
    BoardPainter(Canvas& canvas, const Game& game) : canvas_(canvas), game_(game) { }

    void clearBoard(); // the whole box white
    void paintCellFrame(int col, int row);
    void markRightSignPlace(int col, int row);
    void markBelowSignPlace(int col, int row);
    void clearCellInner(int col, int row);
    void paintOptions(int col, int row);
    void paintSigns(int col, int row);
    void paintNumber(int col, int row);
    void frameOption(int col, int row, int n, Colour colour);
    void drawCursorFrame(int col, int row, Colour colour);

    void paintGrid();      // frames, signs, and in mode new the sign places
    void paintCells();     // every number area
    void paintHintMarks(); // the pending finding of the hint pass
    // The teacher's marks: a frame inside a cell's number area, or an
    // option's box filled with the number on it.
    void paintTeacherMarks();

    // The whole board as the game and the mouse's element `hover` have it.
    void paint(const BoardHit& hover);
    // The red frame of the option under the mouse, where the cell still offers it.
    void markOption(const BoardHit& hover);

private:
    void paintTeacherMark(const BoardMark& mark);

    Canvas& canvas_;
    const Game& game_;
};

// The main window's own painting around the board box at `box` (window coordinates): the
// two-pixel frame, the column digits and row letters, and the grey connector lines of the
// control panel.
void paintBoardSurround(Canvas& window, const Rect& box, int size);
