// The preview's pixels: the sheet's grid, a puzzle drawn at half a pixel per page unit with its
// numbers, signs and options, the selection marks, and a drag that moves only the overlay.

#include "print_window_fixture.h"

#include "model/numbers.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

constexpr Colour Grid = as15Bit(0xFFE0E0);

// SmallPuzzle (4 x 4, 285 board pixels) at the portrait centre and scale 1.0 is the square
// (154, 266)-(296, 408). Cells start at 7.5, 42.5, 77.5, 112.5 preview pixels from its corner,
// which round to even: 8, 42, 78, 112; each is 22 pixels wide.
constexpr int Left = 154;
constexpr int Top = 266;
constexpr int Right = 296;
constexpr int Bottom = 408;
constexpr int CellOffset[5] = {0, 8, 42, 78, 112};
constexpr int CellSize = 22;

Rect cellSquare(int col, int row)
{
    const int x = Left + CellOffset[col];
    const int y = Top + CellOffset[row];
    return {x, y, x + CellSize, y + CellSize};
}

Rect inside(const Rect& r) { return {r.left + 1, r.top + 1, r.right, r.bottom}; }

bool isBlue(Colour c) { return int(c >> 16 & 0xFF) - int(c & 0xFF) > 100; }

bool isInk(Colour c) { return c != Colours::White && c != Grid; }

class PrintPreviewTest : public PrintWindowTest
{
protected:
    // The page after its window closed: nothing selected, everything on pagePicture.
    const QImage& unselectedPage()
    {
        window->redrawPage();
        return window->pagePicture->image();
    }
};

TEST_F(PrintPreviewTest, SheetIsWhiteWithAPaleBlueLineEveryTwentyPixels)
{
    openWindow([&] { window->clearAllButton->click(); });
    const QImage& page = preview();
    keep(page, "preview-empty");
    ASSERT_EQ(page.size(), QSize(450, 675));
    struct Spot
    {
        int x, y;
        Colour colour;
    };
    const Spot spots[] = {
            {0, 0, Grid},
            {0, 333, Grid},
            {20, 7, Grid},
            {440, 7, Grid},
            {7, 660, Grid},
            {7, 20, Grid},
            {449, 661, Colours::White},
            {10, 10, Colours::White},
            {19, 21, Colours::White},
            {21, 674, Colours::White},
    };
    for (const Spot& s : spots)
        EXPECT_EQ(previewPixel(s.x, s.y), s.colour) << s.x << ", " << s.y;
    EXPECT_EQ(window->pagePicture->image().pixelColor(440, 100), toQColor(Grid));
}

TEST_F(PrintPreviewTest, PuzzleOutlineCellsAndSignsAtHalfScale)
{
    openWindow();
    const QImage& page = unselectedPage();
    keep(page, "preview-puzzle");
    auto at = [&](int x, int y) { return fromQColor(page.pixelColor(x, y)); };
    // The outline, on all four sides and not beyond.
    EXPECT_EQ(at(Left, 300), Colours::Black);
    EXPECT_EQ(at(Right, 300), Colours::Black);
    EXPECT_EQ(at(200, Top), Colours::Black);
    EXPECT_EQ(at(230, Bottom), Colours::Black);
    EXPECT_EQ(at(Right, Bottom), Colours::Black);
    EXPECT_FALSE(isInk(at(Left - 1, 300)));
    EXPECT_FALSE(isInk(at(Right + 1, 300)));
    EXPECT_FALSE(isInk(at(230, Bottom + 1)));
    // Every cell square where the rounding puts it, empty ones white inside.
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col) {
            const Rect r = cellSquare(col, row);
            EXPECT_EQ(at(r.left, r.top + 3), Colours::Black) << col << ", " << row;
            EXPECT_EQ(at(r.right, r.bottom - 3), Colours::Black) << col << ", " << row;
            EXPECT_EQ(at(r.left + 3, r.bottom), Colours::Black) << col << ", " << row;
            EXPECT_FALSE(isInk(at(r.left - 1, r.top + 3))) << col << ", " << row;
        }
    EXPECT_EQ(countPixels(page, inside(cellSquare(2, 1)), isInk), 0);
    // A1 < B1: an angle 5 wide and 10 high, point left at (188, 285), in the gap at 184..196.
    EXPECT_EQ(at(188, 285), Colours::Black);
    EXPECT_EQ(at(191, 282), Colours::Black);
    EXPECT_EQ(at(191, 288), Colours::Black);
    EXPECT_EQ(at(193, 290), Colours::Black);
    EXPECT_FALSE(isInk(at(193, 285)));
    EXPECT_FALSE(isInk(at(187, 285)));
    // B1 above B2 is smaller: point up at (207, 300), arms 5 down to both sides.
    EXPECT_EQ(countPixels(page, {196, 297, 219, 308}, isInk), 2 * 5 + 1);
}

TEST_F(PrintPreviewTest, GivenNumbersBluePlayerNumbersBlack)
{
    g.puzzle.cells[2][2].number = numberBit(4);
    g.puzzle.cells[2][2].origin = Origin::Player;
    g.puzzle.cells[2][2].options = 0;
    openWindow();
    const QImage& page = unselectedPage();
    const Rect given = inside(cellSquare(1, 1));
    const Rect placed = inside(cellSquare(2, 2));
    EXPECT_GE(countPixels(page, given, [](Colour c) { return c == Colours::Blue; }), 3);
    EXPECT_EQ(countPixels(page, given, [](Colour c) { return darkness(c) > 400 && !isBlue(c); }),
              0);
    EXPECT_GE(countPixels(page, placed, [](Colour c) { return c == Colours::Black; }), 3);
    EXPECT_EQ(countPixels(page, placed, isBlue), 0);
    // The digit sits in the middle of its square.
    const Rect ink = boxOf(page, given, isBlue);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, (given.left + given.right) / 2.0, 2.5);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, (given.top + given.bottom) / 2.0, 2.5);
}

TEST_F(PrintPreviewTest, OptionsOnlyWhileTheBoxIsTicked)
{
    openWindow([&] {
        const Rect empty = inside(cellSquare(2, 1));
        const Rect filled = inside(cellSquare(1, 1));
        const int filledInk = countPixels(preview(), filled, isInk);
        EXPECT_EQ(countPixels(preview(), empty, isInk), 0);

        window->optionsCheck->click();
        keep(preview(), "preview-options");
        EXPECT_GT(countPixels(preview(), empty, isInk), 10);
        // Digits this small are never solid: grey, red equal to green, never darker than the
        // option colour; the grid under them tints only their blue.
        constexpr Colour Grey = as15Bit(Colours::Grey);
        EXPECT_EQ(countPixels(preview(), empty,
                              [](Colour c) {
                                  return darkness(c) > darkness(Grey)
                                          || (c & 0xFF) != (c >> 8 & 0xFF);
                              }),
                  0)
                << "nothing darker or coloured";
        EXPECT_EQ(countPixels(preview(), filled, isInk), filledInk) << "a filled cell has none";

        window->optionsCheck->click();
        EXPECT_EQ(countPixels(preview(), empty, isInk), 0);
    });
}

TEST_F(PrintPreviewTest, TheSelectedPuzzleHasMarksAndLivesOnlyOnTheOverlay)
{
    openWindow([&] {
        const QImage& shown = preview();
        keep(shown, "preview-selected");
        auto at = [&](int x, int y) { return fromQColor(shown.pixelColor(x, y)); };
        // Dots of 10 x 10 in the corners, inside the square.
        const std::pair<int, int> centres[] = {{Left + 5, Top + 5},
                                               {Left + 5, Bottom - 5},
                                               {Right - 5, Top + 5},
                                               {Right - 5, Bottom - 5}};
        for (const auto& [x, y] : centres) {
            EXPECT_EQ(at(x, y), Colours::Blue) << x << ", " << y;
            EXPECT_EQ(at(x - 4, y), Colours::Blue) << x << ", " << y;
        }
        EXPECT_EQ(at(Left, Top + 1), Colours::Black) << "the outline shows beside the dot";
        // The 2-pixel frame through the dot centres.
        auto blueNear = [&](int x, int y, int dx, int dy) {
            return isBlue(at(x, y)) || isBlue(at(x + dx, y + dy));
        };
        EXPECT_TRUE(blueNear(Left + 5, 340, -1, 0));
        EXPECT_TRUE(blueNear(Right - 5, 340, -1, 0));
        EXPECT_TRUE(blueNear(225, Top + 5, 0, -1));
        EXPECT_TRUE(blueNear(225, Bottom - 5, 0, -1));

        const QImage& page = window->pagePicture->image();
        EXPECT_EQ(countPixels(page, {Left, Top, Right + 1, Bottom + 1},
                              [](Colour c) { return c == Colours::Black || c == Colours::Blue; }),
                  0);
    });
}

TEST_F(PrintPreviewTest, ADragMovesOnlyTheSelectedPuzzle)
{
    openWindow();
    window->page.entries[1].x = 250; // aside, so both can be told apart
    openWindow([&] {
        const QImage before = window->pagePicture->image().copy();
        press(225, 337);
        moveTo(215, 327);
        EXPECT_EQ(window->pagePicture->image(), before) << "the sheet waits under the drag";
        const QImage& shown = preview();
        keep(shown, "preview-dragging");
        EXPECT_EQ(fromQColor(shown.pixelColor(Left - 10, 300)), Colours::Black);
        EXPECT_EQ(fromQColor(shown.pixelColor(Right - 10, 300)), Colours::Black);
        EXPECT_FALSE(isInk(fromQColor(shown.pixelColor(Right, 300))));
        EXPECT_EQ(window->page.entries[2].x, 430);
        EXPECT_EQ(window->page.entries[2].y, 655);

        release(215, 327);
        EXPECT_TRUE(window->page.dragging == false);
        EXPECT_EQ(window->page.selectedEntry, 2);
        EXPECT_EQ(fromQColor(preview().pixelColor(Right - 10, 300)), Colours::Black);
        // The unselected puzzle, 100 pixels left of the centre, is on the sheet below.
        EXPECT_EQ(fromQColor(window->pagePicture->image().pixelColor(Left - 100, 300)),
                  Colours::Black);
    });
}

} // namespace
