// Where the board's elements lie, and what lies under a point.

#include "model_fixture.h"

#include "layout/board_geometry.h"
#include "model/grid.h"

namespace {

using namespace modeltest;
using BoardGeometry = ModelFixture;

// Checks the board's pixel geometry against literal coordinates, then the hit test that answers
// for a point on the same board. The first cell's frame starts at 10 and the pitch is 70, so cell
// (3, 2) starts at (10 + 2 * 70, 10 + 70) = (150, 80), with signs and options at fixed offsets
// from there. The hit tests share one fixture and set the mode and the option display on its game
// before asking, because the same point gives different answers under them.
TEST_F(BoardGeometry, ElementPlaces)
{
    EXPECT_EQ(cellPos(1, 1), (Point {10, 10}));
    EXPECT_EQ(cellPos(3, 2), (Point {150, 80}));
    EXPECT_EQ(cellInnerPos(3, 2), (Point {155, 85}));
    EXPECT_EQ(rightSignPos(3, 2), (Point {207, 95}));
    EXPECT_EQ(belowSignPos(3, 2), (Point {165, 137}));
    EXPECT_EQ(optionPos(3, 2, 5), (Point {172, 101}));
    EXPECT_EQ(makeRect({10, 20}, 5, 7), (Rect {10, 20, 15, 27}));
    const Point offsets[] = {{7, 6},   {22, 6}, {37, 6},  {7, 21}, {22, 21},
                             {37, 21}, {7, 36}, {22, 36}, {37, 36}};
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(optionOffset(n), offsets[n - 1]) << n;
}

TEST_F(BoardGeometry, BoardSizes)
{
    // The side is 70 N + 5, so 4 gives 285 and 9 gives 635.
    const int sides[] = {285, 355, 425, 495, 565, 635};
    for (int n = 4; n <= 9; ++n)
        EXPECT_EQ(boardPixelSize(n), sides[n - 4]);
}

TEST_F(BoardGeometry, PointInRectIsStrictOnEverySide)
{
    const Rect r {10, 20, 30, 40};
    EXPECT_TRUE(pointInRect(r, 11, 21));
    EXPECT_TRUE(pointInRect(r, 29, 39));
    EXPECT_FALSE(pointInRect(r, 10, 30));
    EXPECT_FALSE(pointInRect(r, 30, 30));
    EXPECT_FALSE(pointInRect(r, 20, 20));
    EXPECT_FALSE(pointInRect(r, 20, 40));
}

TEST_F(BoardGeometry, PointToCellUsesTheCellPitchFromTheBoxEdge)
{
    setGameSize(g, 5);
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    // x = 0 lies in the margin and y = 79 in the gap before the second frame. Both still count to
    // the first cell, as the next one begins at 80.
    EXPECT_TRUE(pointToCell(g.puzzle, 0, 79, col, row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 1);
    EXPECT_TRUE(pointToCell(g.puzzle, 80, 344, col, row));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 5);
    // 7 is no column of a 5 x 5 board, so a column written by a failing call would show in the
    // last check.
    col = row = 7;
    EXPECT_FALSE(pointToCell(g.puzzle, 345, 10, col, row)); // 70 N - 5 is past the last frame
    EXPECT_FALSE(pointToCell(g.puzzle, 10, -1, col, row));  // -1 reads as 65535
    EXPECT_EQ(col, 7);                                      // untouched when false
}

// A 5 x 5 board with a number at A1; the rest empty.
class HitTesting : public ModelFixture
{
protected:
    // The text gives the size, the rows of numbers with 0 for empty, then five lines of four signs
    // to the right and four lines of five signs below.
    HitTesting()
    {
        enter(R"(
5
30000
00000
00000
00000
00000
....
....
....
....
....
.....
.....
.....
.....
)");
    }

    static BoardHit hit(HitKind kind, std::uint8_t col, std::uint8_t row, std::uint8_t option = 0)
    {
        return BoardHit {kind, col, row, option};
    }
};

struct HitCase
{
    const char* what;
    int x, y;
    GameMode mode;
    bool showOptions;
    BoardHit expected;
};

TEST_F(HitTesting, PointsAcrossTheBoard)
{
    const BoardHit none {};
    // The sums are a frame's start plus an offset in the cell. B2's frame covers 80 to 135, so
    // those two values miss while 81 and 134 hit. Option 1 starts 7 right and 6 down, so (88, 87)
    // is its first inner pixel and x = 87 is on its edge.
    const HitCase cases[] = {
            {"inside a number cell", 30, 30, GameMode::Play, true, hit(HitKind::NumberCell, 1, 1)},
            {"inside an empty cell", 100, 100, GameMode::Play, false,
             hit(HitKind::EmptyCell, 2, 2)},
            {"on a frame line, left", 80, 100, GameMode::Play, false, none},
            {"on a frame line, bottom", 100, 135, GameMode::Play, false, none},
            {"just inside the frame", 81, 134, GameMode::Play, false,
             hit(HitKind::EmptyCell, 2, 2)},
            {"left of the first frame", 5, 30, GameMode::New, false, none},
            {"above the first frame", 30, 9, GameMode::New, false, none},
            {"option 1 of B2", 80 + 8, 80 + 7, GameMode::Play, true, hit(HitKind::Option, 2, 2, 1)},
            {"option 5 of B2", 80 + 23, 80 + 22, GameMode::Play, true,
             hit(HitKind::Option, 2, 2, 5)},
            {"option 9's box, past the size", 80 + 46, 80 + 48, GameMode::Play, true,
             hit(HitKind::EmptyCell, 2, 2)},
            {"between option boxes", 80 + 18, 80 + 7, GameMode::Play, true,
             hit(HitKind::EmptyCell, 2, 2)},
            {"option box edge", 80 + 7, 80 + 7, GameMode::Play, true,
             hit(HitKind::EmptyCell, 2, 2)},
            {"option place in a number cell", 10 + 8, 10 + 7, GameMode::New, true,
             hit(HitKind::NumberCell, 1, 1)},
            {"right sign place in mode new", 10 + 62, 10 + 27, GameMode::New, false,
             hit(HitKind::RightSign, 1, 1)},
            {"lower sign place in mode new", 80 + 27, 80 + 62, GameMode::New, false,
             hit(HitKind::BelowSign, 2, 2)},
            {"sign place in mode play", 10 + 62, 10 + 27, GameMode::Play, false, none},
            {"sign place in mode comp", 80 + 27, 80 + 62, GameMode::Comp, false, none},
            {"gap beside the sign place", 10 + 62, 10 + 10, GameMode::New, false, none},
            {"sign place edge", 10 + 57, 10 + 27, GameMode::New, false, none},
            {"gap corner", 10 + 62, 10 + 62, GameMode::New, false, none},
            {"last frame end", 345, 100, GameMode::Play, false, none},
            {"past the board", 400, 100, GameMode::Play, false, none},
            {"negative x while captured", -20, 100, GameMode::Play, false, none},
            {"negative y while captured", 100, -1, GameMode::New, false, none},
    };
    for (const HitCase& c : cases) {
        g.play.mode = c.mode;
        g.play.showOptions = c.showOptions;
        EXPECT_EQ(hitTest(g, c.x, c.y), c.expected) << c.what;
    }
}

TEST_F(HitTesting, RemovedOptionsAreStillHit)
{
    g.play.mode = GameMode::Play;
    g.play.showOptions = true;
    // An empty option set leaves the boxes in place: the hit goes by position, not by what the
    // cell still allows.
    g.puzzle.cells[2][2].options = 0;
    EXPECT_EQ(hitTest(g, 80 + 23, 80 + 22), hit(HitKind::Option, 2, 2, 5));
}

TEST_F(HitTesting, OnlyTheOptionsOfTheSizeAreTested)
{
    setGameSize(g, 4);
    clearGrid(g);
    g.play.mode = GameMode::Play;
    g.play.showOptions = true;
    // Offset (8, 22) is just inside option 4's box at (7, 21). In a game of size 4 the boxes of 5
    // and 9 do not count, so those points fall through to the cell itself.
    EXPECT_EQ(hitTest(g, 80 + 8, 80 + 22), hit(HitKind::Option, 2, 2, 4));
    EXPECT_EQ(hitTest(g, 80 + 23, 80 + 22), hit(HitKind::EmptyCell, 2, 2)); // 5
    EXPECT_EQ(hitTest(g, 80 + 38, 80 + 37), hit(HitKind::EmptyCell, 2, 2)); // 9
}

TEST_F(HitTesting, NoSignPlaceBeyondTheLastColumnOrRow)
{
    g.play.mode = GameMode::New;
    // Right of E1 and below A5 the places would start at 70 N - 3.
    EXPECT_EQ(hitTest(g, 290 + 62, 10 + 27), BoardHit {});
    EXPECT_EQ(hitTest(g, 10 + 27, 290 + 62), BoardHit {});
    // Column 4 starts at 10 + 3 * 70 = 220 and is the last with a neighbour to its right; the same
    // holds for row 4 downwards.
    EXPECT_EQ(hitTest(g, 220 + 62, 10 + 27), hit(HitKind::RightSign, 4, 1));
    EXPECT_EQ(hitTest(g, 10 + 27, 220 + 62), hit(HitKind::BelowSign, 1, 4));
}

} // namespace
