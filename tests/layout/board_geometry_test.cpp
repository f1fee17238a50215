// Where the board's elements lie, and what lies under a point.

#include "model_fixture.h"

#include "layout/board_geometry.h"
#include "model/grid.h"

namespace {

using namespace modeltest;
using BoardGeometry = ModelFixture;

TEST_F(BoardGeometry, ElementPlaces)
{
    EXPECT_EQ(CellPos(1, 1), (TPoint {10, 10}));
    EXPECT_EQ(CellPos(3, 2), (TPoint {150, 80}));
    EXPECT_EQ(CellInnerPos(3, 2), (TPoint {155, 85}));
    EXPECT_EQ(HorSignPos(3, 2), (TPoint {207, 95}));
    EXPECT_EQ(VerSignPos(3, 2), (TPoint {165, 137}));
    EXPECT_EQ(OptionPos(3, 2, 5), (TPoint {172, 101}));
    EXPECT_EQ(MakeRect({10, 20}, 5, 7), (TRect {10, 20, 15, 27}));
    const TPoint offsets[] = {{7, 6},   {22, 6}, {37, 6},  {7, 21}, {22, 21},
                              {37, 21}, {7, 36}, {22, 36}, {37, 36}};
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(OptionOffset(n), offsets[n - 1]) << n;
}

TEST_F(BoardGeometry, BoardSizes)
{
    const int sides[] = {285, 355, 425, 495, 565, 635};
    for (int n = 4; n <= 9; ++n)
        EXPECT_EQ(BoardPixelSize(n), sides[n - 4]);
}

TEST_F(BoardGeometry, PointInRectIsStrictOnEverySide)
{
    const TRect r {10, 20, 30, 40};
    EXPECT_TRUE(PointInRect(r, 11, 21));
    EXPECT_TRUE(PointInRect(r, 29, 39));
    EXPECT_FALSE(PointInRect(r, 10, 30));
    EXPECT_FALSE(PointInRect(r, 30, 30));
    EXPECT_FALSE(PointInRect(r, 20, 20));
    EXPECT_FALSE(PointInRect(r, 20, 40));
}

TEST_F(BoardGeometry, PointToCellUsesTheCellPitchFromTheBoxEdge)
{
    SetGameSize(g, 5);
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    EXPECT_TRUE(PointToCell(g, 0, 79, col, row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 1);
    EXPECT_TRUE(PointToCell(g, 80, 344, col, row));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 5);
    col = row = 7;
    EXPECT_FALSE(PointToCell(g, 345, 10, col, row)); // 70 N - 5 is past the last frame
    EXPECT_FALSE(PointToCell(g, 10, -1, col, row));  // -1 reads as 65535
    EXPECT_EQ(col, 7);                               // untouched when false
}

// A 5 x 5 board with a number at A1; the rest empty.
class HitTesting : public ModelFixture
{
protected:
    HitTesting()
    {
        Enter(R"(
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

    static TBoardHit Hit(std::uint8_t kind, std::uint8_t col, std::uint8_t row, std::uint8_t nr = 0)
    {
        return TBoardHit {kind, col, row, nr};
    }
};

struct HitCase
{
    const char* what;
    int x, y;
    TGameMode mode;
    bool showOptions;
    TBoardHit expected;
};

TEST_F(HitTesting, PointsAcrossTheBoard)
{
    const TBoardHit none {};
    const HitCase cases[] = {
            {"inside a number cell", 30, 30, gmPlay, true, Hit(hkNumberCell, 1, 1)},
            {"inside an empty cell", 100, 100, gmPlay, false, Hit(hkEmptyCell, 2, 2)},
            {"on a frame line, left", 80, 100, gmPlay, false, none},
            {"on a frame line, bottom", 100, 135, gmPlay, false, none},
            {"just inside the frame", 81, 134, gmPlay, false, Hit(hkEmptyCell, 2, 2)},
            {"left of the first frame", 5, 30, gmNew, false, none},
            {"above the first frame", 30, 9, gmNew, false, none},
            {"option 1 of B2", 80 + 8, 80 + 7, gmPlay, true, Hit(hkOption, 2, 2, 1)},
            {"option 5 of B2", 80 + 23, 80 + 22, gmPlay, true, Hit(hkOption, 2, 2, 5)},
            {"option 9's box, past the size", 80 + 46, 80 + 48, gmPlay, true,
             Hit(hkEmptyCell, 2, 2)},
            {"between option boxes", 80 + 18, 80 + 7, gmPlay, true, Hit(hkEmptyCell, 2, 2)},
            {"option box edge", 80 + 7, 80 + 7, gmPlay, true, Hit(hkEmptyCell, 2, 2)},
            {"option place in a number cell", 10 + 8, 10 + 7, gmNew, true, Hit(hkNumberCell, 1, 1)},
            {"right sign place in mode new", 10 + 62, 10 + 27, gmNew, false, Hit(hkSign, 1, 1, 1)},
            {"lower sign place in mode new", 80 + 27, 80 + 62, gmNew, false, Hit(hkSign, 2, 2, 2)},
            {"sign place in mode play", 10 + 62, 10 + 27, gmPlay, false, none},
            {"sign place in mode comp", 80 + 27, 80 + 62, gmComp, false, none},
            {"gap beside the sign place", 10 + 62, 10 + 10, gmNew, false, none},
            {"sign place edge", 10 + 57, 10 + 27, gmNew, false, none},
            {"gap corner", 10 + 62, 10 + 62, gmNew, false, none},
            {"last frame end", 345, 100, gmPlay, false, none},
            {"past the board", 400, 100, gmPlay, false, none},
            {"negative x while captured", -20, 100, gmPlay, false, none},
            {"negative y while captured", 100, -1, gmNew, false, none},
    };
    for (const HitCase& c : cases) {
        g.gamemode = c.mode;
        g.showoptions = c.showOptions;
        EXPECT_EQ(HitTest(g, c.x, c.y), c.expected) << c.what;
    }
}

TEST_F(HitTesting, RemovedOptionsAreStillHit)
{
    g.gamemode = gmPlay;
    g.showoptions = true;
    g.game[2][2].options = 0;
    EXPECT_EQ(HitTest(g, 80 + 23, 80 + 22), Hit(hkOption, 2, 2, 5));
}

TEST_F(HitTesting, OnlyTheOptionsOfTheSizeAreTested)
{
    SetGameSize(g, 4);
    cleargame(g);
    g.gamemode = gmPlay;
    g.showoptions = true;
    EXPECT_EQ(HitTest(g, 80 + 8, 80 + 22), Hit(hkOption, 2, 2, 4));
    EXPECT_EQ(HitTest(g, 80 + 23, 80 + 22), Hit(hkEmptyCell, 2, 2)); // 5
    EXPECT_EQ(HitTest(g, 80 + 38, 80 + 37), Hit(hkEmptyCell, 2, 2)); // 9
}

TEST_F(HitTesting, NoSignPlaceBeyondTheLastColumnOrRow)
{
    g.gamemode = gmNew;
    // Right of E1 and below A5 the places would start at 70 N - 3.
    EXPECT_EQ(HitTest(g, 290 + 62, 10 + 27), TBoardHit {});
    EXPECT_EQ(HitTest(g, 10 + 27, 290 + 62), TBoardHit {});
    EXPECT_EQ(HitTest(g, 220 + 62, 10 + 27), Hit(hkSign, 4, 1, 1));
    EXPECT_EQ(HitTest(g, 10 + 27, 220 + 62), Hit(hkSign, 1, 4, 2));
}

} // namespace
