// The preview's pixels: the sheet's grid, a puzzle drawn at half a pixel per page unit with its
// numbers, signs and options, the selection marks, and a drag that moves only the overlay.

#include "print_window_fixture.h"

#include "model/numbers.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

constexpr TColor Grid = As15Bit(0xFFE0E0);

// SmallPuzzle (4 x 4, 285 board pixels) at the portrait centre and scale 1.0 is the square
// (154, 266)-(296, 408). Cells start at 7.5, 42.5, 77.5, 112.5 preview pixels from its corner,
// which round to even: 8, 42, 78, 112; each is 22 pixels wide.
constexpr int Left = 154;
constexpr int Top = 266;
constexpr int Right = 296;
constexpr int Bottom = 408;
constexpr int CellOffset[5] = {0, 8, 42, 78, 112};
constexpr int CellSize = 22;

TRect CellSquare(int col, int row)
{
    const int x = Left + CellOffset[col];
    const int y = Top + CellOffset[row];
    return {x, y, x + CellSize, y + CellSize};
}

TRect Inside(const TRect& r) { return {r.left + 1, r.top + 1, r.right, r.bottom}; }

bool IsBlue(TColor c) { return int(c >> 16 & 0xFF) - int(c & 0xFF) > 100; }

bool IsInk(TColor c) { return c != clWhite && c != Grid; }

class PrintPreviewTest : public PrintWindowTest
{
protected:
    // The page after its window closed: nothing selected, everything on pagebitmap.
    const QImage& UnselectedPage()
    {
        window->RedrawPage();
        return window->pagebitmap->Image();
    }
};

TEST_F(PrintPreviewTest, SheetIsWhiteWithAPaleBlueLineEveryTwentyPixels)
{
    Open([&] { window->clearBtn->click(); });
    const QImage& page = Preview();
    Keep(page, "preview-empty");
    ASSERT_EQ(page.size(), QSize(450, 675));
    struct Spot
    {
        int x, y;
        TColor colour;
    };
    const Spot spots[] = {
            {0, 0, Grid},      {0, 333, Grid},     {20, 7, Grid},       {440, 7, Grid},
            {7, 660, Grid},    {7, 20, Grid},      {449, 661, clWhite}, {10, 10, clWhite},
            {19, 21, clWhite}, {21, 674, clWhite},
    };
    for (const Spot& s : spots)
        EXPECT_EQ(PreviewPixel(s.x, s.y), s.colour) << s.x << ", " << s.y;
    EXPECT_EQ(window->pagebitmap->Image().pixelColor(440, 100), ToQColor(Grid));
}

TEST_F(PrintPreviewTest, PuzzleOutlineCellsAndSignsAtHalfScale)
{
    Open();
    const QImage& page = UnselectedPage();
    Keep(page, "preview-puzzle");
    auto at = [&](int x, int y) { return FromQColor(page.pixelColor(x, y)); };
    // The outline, on all four sides and not beyond.
    EXPECT_EQ(at(Left, 300), clBlack);
    EXPECT_EQ(at(Right, 300), clBlack);
    EXPECT_EQ(at(200, Top), clBlack);
    EXPECT_EQ(at(230, Bottom), clBlack);
    EXPECT_EQ(at(Right, Bottom), clBlack);
    EXPECT_FALSE(IsInk(at(Left - 1, 300)));
    EXPECT_FALSE(IsInk(at(Right + 1, 300)));
    EXPECT_FALSE(IsInk(at(230, Bottom + 1)));
    // Every cell square where the rounding puts it, empty ones white inside.
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col) {
            const TRect r = CellSquare(col, row);
            EXPECT_EQ(at(r.left, r.top + 3), clBlack) << col << ", " << row;
            EXPECT_EQ(at(r.right, r.bottom - 3), clBlack) << col << ", " << row;
            EXPECT_EQ(at(r.left + 3, r.bottom), clBlack) << col << ", " << row;
            EXPECT_FALSE(IsInk(at(r.left - 1, r.top + 3))) << col << ", " << row;
        }
    EXPECT_EQ(CountPixels(page, Inside(CellSquare(2, 1)), IsInk), 0);
    // A1 < B1: an angle 5 wide and 10 high, point left at (188, 285), in the gap at 184..196.
    EXPECT_EQ(at(188, 285), clBlack);
    EXPECT_EQ(at(191, 282), clBlack);
    EXPECT_EQ(at(191, 288), clBlack);
    EXPECT_EQ(at(193, 290), clBlack);
    EXPECT_FALSE(IsInk(at(193, 285)));
    EXPECT_FALSE(IsInk(at(187, 285)));
    // B1 above B2 is smaller: point up at (207, 300), arms 5 down to both sides.
    EXPECT_EQ(CountPixels(page, {196, 297, 219, 308}, IsInk), 2 * 5 + 1);
}

TEST_F(PrintPreviewTest, GivenNumbersBluePlayerNumbersBlack)
{
    g.game[2][2].nr = NumberBit(4);
    g.game[2][2].origin = ogPlayer;
    g.game[2][2].options = 0;
    Open();
    const QImage& page = UnselectedPage();
    const TRect given = Inside(CellSquare(1, 1));
    const TRect placed = Inside(CellSquare(2, 2));
    EXPECT_GE(CountPixels(page, given, [](TColor c) { return c == clBlue; }), 3);
    EXPECT_EQ(CountPixels(page, given, [](TColor c) { return Darkness(c) > 400 && !IsBlue(c); }),
              0);
    EXPECT_GE(CountPixels(page, placed, [](TColor c) { return c == clBlack; }), 3);
    EXPECT_EQ(CountPixels(page, placed, IsBlue), 0);
    // The digit sits in the middle of its square.
    const TRect ink = BoxOf(page, given, IsBlue);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, (given.left + given.right) / 2.0, 2.5);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, (given.top + given.bottom) / 2.0, 2.5);
}

TEST_F(PrintPreviewTest, OptionsOnlyWhileTheBoxIsTicked)
{
    Open([&] {
        const TRect empty = Inside(CellSquare(2, 1));
        const TRect filled = Inside(CellSquare(1, 1));
        const int filledInk = CountPixels(Preview(), filled, IsInk);
        EXPECT_EQ(CountPixels(Preview(), empty, IsInk), 0);

        window->optionscheck->click();
        Keep(Preview(), "preview-options");
        EXPECT_GT(CountPixels(Preview(), empty, IsInk), 10);
        // Digits this small are never solid: grey, red equal to green, never darker than the
        // option colour; the grid under them tints only their blue.
        constexpr TColor Grey = As15Bit(clGray);
        EXPECT_EQ(CountPixels(Preview(), empty,
                              [](TColor c) {
                                  return Darkness(c) > Darkness(Grey)
                                          || (c & 0xFF) != (c >> 8 & 0xFF);
                              }),
                  0)
                << "nothing darker or coloured";
        EXPECT_EQ(CountPixels(Preview(), filled, IsInk), filledInk) << "a filled cell has none";

        window->optionscheck->click();
        EXPECT_EQ(CountPixels(Preview(), empty, IsInk), 0);
    });
}

TEST_F(PrintPreviewTest, TheSelectedPuzzleHasMarksAndLivesOnlyOnTheOverlay)
{
    Open([&] {
        const QImage& shown = Preview();
        Keep(shown, "preview-selected");
        auto at = [&](int x, int y) { return FromQColor(shown.pixelColor(x, y)); };
        // Dots of 10 x 10 in the corners, inside the square.
        const std::pair<int, int> centres[] = {{Left + 5, Top + 5},
                                               {Left + 5, Bottom - 5},
                                               {Right - 5, Top + 5},
                                               {Right - 5, Bottom - 5}};
        for (const auto& [x, y] : centres) {
            EXPECT_EQ(at(x, y), clBlue) << x << ", " << y;
            EXPECT_EQ(at(x - 4, y), clBlue) << x << ", " << y;
        }
        EXPECT_EQ(at(Left, Top + 1), clBlack) << "the outline shows beside the dot";
        // The 2-pixel frame through the dot centres.
        auto blueNear = [&](int x, int y, int dx, int dy) {
            return IsBlue(at(x, y)) || IsBlue(at(x + dx, y + dy));
        };
        EXPECT_TRUE(blueNear(Left + 5, 340, -1, 0));
        EXPECT_TRUE(blueNear(Right - 5, 340, -1, 0));
        EXPECT_TRUE(blueNear(225, Top + 5, 0, -1));
        EXPECT_TRUE(blueNear(225, Bottom - 5, 0, -1));

        const QImage& page = window->pagebitmap->Image();
        EXPECT_EQ(CountPixels(page, {Left, Top, Right + 1, Bottom + 1},
                              [](TColor c) { return c == clBlack || c == clBlue; }),
                  0);
    });
}

TEST_F(PrintPreviewTest, ADragMovesOnlyTheSelectedPuzzle)
{
    Open();
    window->page.pageentries[1].x = 250; // aside, so both can be told apart
    Open([&] {
        const QImage before = window->pagebitmap->Image().copy();
        Press(225, 337);
        MoveTo(215, 327);
        EXPECT_EQ(window->pagebitmap->Image(), before) << "the sheet waits under the drag";
        const QImage& shown = Preview();
        Keep(shown, "preview-dragging");
        EXPECT_EQ(FromQColor(shown.pixelColor(Left - 10, 300)), clBlack);
        EXPECT_EQ(FromQColor(shown.pixelColor(Right - 10, 300)), clBlack);
        EXPECT_FALSE(IsInk(FromQColor(shown.pixelColor(Right, 300))));
        EXPECT_EQ(window->page.pageentries[2].x, 430);
        EXPECT_EQ(window->page.pageentries[2].y, 655);

        Release(215, 327);
        EXPECT_TRUE(window->page.dragging == false);
        EXPECT_EQ(window->page.selectedentry, 2);
        EXPECT_EQ(FromQColor(Preview().pixelColor(Right - 10, 300)), clBlack);
        // The unselected puzzle, 100 pixels left of the centre, is on the sheet below.
        EXPECT_EQ(FromQColor(window->pagebitmap->Image().pixelColor(Left - 100, 300)), clBlack);
    });
}

} // namespace
