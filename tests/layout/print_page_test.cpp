// The print page on its own: adding, deleting and clearing puzzles, turning the page, the scale
// steps, and what a press and a drag on the preview do to it; the factor onto paper, and the
// pages of a booklet.

#include "model/numbers.h"
#include "model/game.h"
#include "layout/board_geometry.h"
#include "layout/print_page.h"

#include "puzzle_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

class PrintPageTest : public ::testing::Test
{
protected:
    TGame g;         // the puzzle that goes onto the page
    TPrintPage page; // a fresh page

    // A puzzle of this size whose cell A1 holds `marker`, so copies can be told apart.
    void MakeGame(int size, int marker)
    {
        TextPuzzle p;
        p.size = size;
        p.givens.assign(size, std::string(size, '0'));
        p.givens[0][0] = char('0' + marker);
        p.hsigns.assign(size, std::string(size - 1, '.'));
        p.vsigns.assign(size - 1, std::string(size, '.'));
        EnterPuzzle(g, p);
    }

    int MarkerOf(int k) const
    {
        return MaskNumber(page.pagepuzzles[page.pageentries[k].slot].cells[1][1].nr);
    }
    std::pair<int, int> CentreOf(int k) const
    {
        return {page.pageentries[k].x, page.pageentries[k].y};
    }
};

TEST_F(PrintPageTest, SixPuzzlesFitAtTheCentreAndTheSeventhIsRefused)
{
    for (int k = 1; k <= MaxPagePuzzles; ++k) {
        MakeGame(4 + k % 6, k % 4 + 1);
        ASSERT_TRUE(AddPuzzleToPage(page, g)) << "opening " << k;
        EXPECT_EQ(page.entrycount, k);
        EXPECT_EQ(page.selectedentry, k);
        EXPECT_EQ(page.pageentries[k].slot, k);
        EXPECT_EQ(CentreOf(k), std::make_pair(450, 675));
        EXPECT_EQ(page.pagepuzzles[k].size, 4 + k % 6);
        EXPECT_EQ(MarkerOf(k), k % 4 + 1);
    }
    MakeGame(9, 1);
    page.selectedentry = 2;
    EXPECT_FALSE(AddPuzzleToPage(page, g));
    EXPECT_EQ(page.entrycount, MaxPagePuzzles);
    EXPECT_EQ(page.selectedentry, 2) << "nothing changes on a full page";
    EXPECT_EQ(page.pagepuzzles[6].size, 4);
}

TEST_F(PrintPageTest, TheCopyIsASnapshotOfTheWholeCell)
{
    MakeGame(5, 2);
    g.game[3][4].hsign = sgGreater;
    g.game[2][5].vsign = sgLess;
    g.game[4][4].nr = NumberBit(5);
    g.game[4][4].origin = ogPlayer;
    g.game[4][4].options = 0;
    ASSERT_TRUE(AddPuzzleToPage(page, g));
    const TCell before = g.game[1][2];
    g.game[1][1].nr = NumberBit(4);
    g.game[3][4].hsign = sgNone;

    const TPagePuzzle& copy = page.pagepuzzles[1];
    EXPECT_EQ(MaskNumber(copy.cells[1][1].nr), 2);
    EXPECT_EQ(copy.cells[1][1].origin, ogGiven);
    EXPECT_EQ(copy.cells[3][4].hsign, sgGreater);
    EXPECT_EQ(copy.cells[2][5].vsign, sgLess);
    EXPECT_EQ(copy.cells[4][4].origin, ogPlayer);
    EXPECT_EQ(copy.cells[1][2].options, before.options);
    EXPECT_NE(copy.cells[1][2].options, 0);
}

TEST_F(PrintPageTest, ClearAllStartsAgainAtSlotOne)
{
    for (int k = 1; k <= 3; ++k)
        AddPuzzleToPage(page, g);
    ClearPage(page);
    EXPECT_EQ(page.entrycount, 0);
    EXPECT_EQ(page.selectedentry, 0);
    for (int i = 1; i <= MaxPagePuzzles; ++i) {
        EXPECT_EQ(page.pagepuzzles[i].size, 0);
        EXPECT_EQ(page.pageentries[i].slot, 0);
    }
    ASSERT_TRUE(AddPuzzleToPage(page, g));
    EXPECT_EQ(page.entrycount, 1);
    EXPECT_EQ(page.pageentries[1].slot, 1);
}

TEST_F(PrintPageTest, DeletingEntryTwoOfFourMovesTheLaterOnesDownAndFreesItsSlot)
{
    for (int k = 1; k <= 4; ++k) {
        MakeGame(5, k);
        AddPuzzleToPage(page, g);
        page.pageentries[k].x = std::int16_t(100 * k);
        page.pageentries[k].y = std::int16_t(200 * k);
    }
    page.selectedentry = 2;
    ASSERT_TRUE(DeleteSelectedEntry(page));
    EXPECT_EQ(page.entrycount, 3);
    EXPECT_EQ(page.selectedentry, 0);
    EXPECT_EQ(page.pagepuzzles[2].size, 0);
    EXPECT_EQ(page.pageentries[4].slot, 0);
    const std::vector<std::pair<int, int>> centres = {{100, 200}, {300, 600}, {400, 800}};
    const std::vector<int> markers = {1, 3, 4};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(CentreOf(k), centres[k - 1]) << "entry " << k;
        EXPECT_EQ(MarkerOf(k), markers[k - 1]) << "entry " << k;
    }

    MakeGame(6, 2);
    ASSERT_TRUE(AddPuzzleToPage(page, g));
    EXPECT_EQ(page.entrycount, 4);
    EXPECT_EQ(page.pageentries[4].slot, 2) << "the freed slot is used again";
    EXPECT_EQ(page.pagepuzzles[2].size, 6);

    EXPECT_TRUE(DeleteSelectedEntry(page)) << "the new entry is selected";
    EXPECT_EQ(page.entrycount, 3);
    EXPECT_FALSE(DeleteSelectedEntry(page)) << "nothing selected, nothing deleted";
    EXPECT_EQ(page.entrycount, 3);
}

TEST_F(PrintPageTest, TheArrangementTurnsWithThePage)
{
    struct Case
    {
        std::pair<int, int> portrait;
        std::pair<int, int> landscape;
    };
    const Case cases[] = {
            {{450, 675}, {675, 450}}, // centre to centre
            {{100, 100}, {100, 800}}, // top left to bottom left
            {{900, 1350}, {1350, 0}},
    };
    for (int k = 1; k <= 3; ++k) {
        AddPuzzleToPage(page, g);
        page.pageentries[k].x = std::int16_t(cases[k - 1].portrait.first);
        page.pageentries[k].y = std::int16_t(cases[k - 1].portrait.second);
    }
    RotateToLandscape(page);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(CentreOf(k), cases[k - 1].landscape) << "entry " << k;
    RotateToPortrait(page);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(CentreOf(k), cases[k - 1].portrait) << "entry " << k;
}

TEST_F(PrintPageTest, ANewPuzzleLandsAtTheCentreOfTheLandscapePage)
{
    page.landscape = true;
    AddPuzzleToPage(page, g);
    EXPECT_EQ(CentreOf(1), std::make_pair(675, 450));
    EXPECT_EQ(SheetWidth(page), 675);
    EXPECT_EQ(SheetHeight(page), 450);
}

TEST_F(PrintPageTest, KnobStepsGiveScalesInTwentieths)
{
    const std::pair<int, float> cases[] = {
            {0, 0.75f}, {5, 1.0f}, {10, 1.25f}, {15, 1.5f}, {1, 0.8f}};
    for (const auto& [position, scale] : cases)
        EXPECT_EQ(ScaleOfPosition(std::uint8_t(position)), scale) << "position " << position;
}

TEST_F(PrintPageTest, RoundingGoesToTheEvenNeighbourOnTies)
{
    const std::pair<double, int> cases[] = {{0.5, 0},     {1.5, 2},    {2.5, 2},
                                            {-0.5, 0},    {-1.5, -2},  {177.5, 178},
                                            {142.5, 142}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST_F(PrintPageTest, PreviewSquareFollowsTheScale)
{
    MakeGame(5, 1); // 355 board pixels
    AddPuzzleToPage(page, g);
    const std::pair<float, TRect> cases[] = {
            {1.0f, {136, 248, 314, 426}},  // side 177.5 -> 178, top 248.5 -> 248
            {1.5f, {92, 204, 358, 470}},   // side 266.25 -> 266, top 204.5 -> 204
            {0.75f, {158, 271, 291, 404}}, // side 133.125 -> 133, left 158.5 -> 158
    };
    for (const auto& [scale, rect] : cases) {
        page.printscale = scale;
        const TRect r = PuzzleRect(page, 1);
        EXPECT_TRUE(r == rect) << scale << ": " << r.left << ", " << r.top << ", " << r.right
                               << ", " << r.bottom;
    }
}

// A 5 x 5 puzzle at the portrait centre: its square at scale 1.0 is (136, 248)-(314, 426).
TEST_F(PrintPageTest, PressesHitTheSquareOfScaleOneWhateverTheScale)
{
    MakeGame(5, 1);
    AddPuzzleToPage(page, g);
    page.selectedentry = 0;
    struct Case
    {
        float scale;
        int x, y;
        std::uint8_t hit;
        const char* what;
    };
    const Case cases[] = {
            {1.5f, 100, 337, 0, "inside the drawn square, left of the scale-1.0 one"},
            {1.5f, 225, 440, 0, "inside the drawn square, below the scale-1.0 one"},
            {0.75f, 140, 337, 1, "left of the drawn square, inside the scale-1.0 one"},
            {1.0f, 136, 337, 0, "on the left edge"},
            {1.0f, 137, 337, 1, "just inside"},
            {1.0f, 313, 425, 1, "just inside the bottom right"},
            {1.0f, 314, 337, 0, "on the right edge"},
    };
    for (const Case& c : cases) {
        page.printscale = c.scale;
        EXPECT_EQ(PuzzleAt(page, c.x, c.y), c.hit) << c.what;
    }
}

TEST_F(PrintPageTest, TheLatestPuzzleIsOnTop)
{
    AddPuzzleToPage(page, g);
    AddPuzzleToPage(page, g);
    AddPuzzleToPage(page, g);
    page.pageentries[3].x = 100;
    EXPECT_EQ(PuzzleAt(page, 225, 337), 2);
    EXPECT_EQ(PuzzleAt(page, 50, 337), 3);
}

TEST_F(PrintPageTest, APressOnTheEmptySheetKeepsTheSelectionAndStartsNoDrag)
{
    AddPuzzleToPage(page, g);
    AddPuzzleToPage(page, g);
    EXPECT_FALSE(PressOnPage(page, 20, 20));
    EXPECT_EQ(page.selectedentry, 2);
    EXPECT_FALSE(page.dragging);
    EXPECT_FALSE(DragOnPage(page, 40, 40));
    EXPECT_EQ(CentreOf(2), std::make_pair(450, 675));

    EXPECT_TRUE(PressOnPage(page, 225, 337));
    EXPECT_TRUE(page.dragging);
    EXPECT_EQ(page.selectedentry, 2);
    ReleaseOnPage(page);
    EXPECT_FALSE(page.dragging);
    EXPECT_EQ(page.selectedentry, 2) << "the release keeps the selection";
}

// A 5 x 5 puzzle from the portrait centre, dragged in one-pixel steps (two page units each).
TEST_F(PrintPageTest, DraggingStopsAtTheSheetEdges)
{
    MakeGame(5, 1);
    struct Case
    {
        int dx, dy; // one-pixel steps
        int TRect::*edge;
        int stop;
        const char* what;
    };
    const Case cases[] = {
            {-1, 0, &TRect::left, 5, "left: stops 5 pixels from the edge"},
            {1, 0, &TRect::right, 450, "right: stops at the sheet's width"},
            // The centre's y is odd, so the top lies on a tie that rounds to even: vertically the
            // square moves two pixels every other step and passes the stops by one.
            {0, -1, &TRect::top, 4, "up: stops 5 pixels or less from the edge"},
            {0, 1, &TRect::bottom, 676, "down: stops at the sheet's height"},
    };
    for (const Case& c : cases) {
        page = TPrintPage {};
        AddPuzzleToPage(page, g);
        ASSERT_TRUE(PressOnPage(page, 225, 337));
        int x = 225;
        int y = 337;
        for (int i = 0; i < 400; ++i) {
            x = std::clamp(x + c.dx, 0, SheetWidth(page) - 1);
            y = std::clamp(y + c.dy, 0, SheetHeight(page));
            DragOnPage(page, x, y);
        }
        EXPECT_EQ(PuzzleRect(page, 1).*c.edge, c.stop) << c.what;
    }
}

TEST_F(PrintPageTest, OneLongStepMayOvershootTheMargin)
{
    MakeGame(5, 1);
    AddPuzzleToPage(page, g);
    page.pageentries[1].x = 190; // the square's left edge at 6
    ASSERT_EQ(PuzzleRect(page, 1).left, 6);
    ASSERT_TRUE(PressOnPage(page, 50, 337));
    DragOnPage(page, 40, 337);
    EXPECT_EQ(PuzzleRect(page, 1).left, -4) << "tested before the step";
    DragOnPage(page, 30, 337);
    EXPECT_EQ(PuzzleRect(page, 1).left, -4);
    EXPECT_EQ(page.lastmousex, 30) << "a refused step still moves the reference";
    DragOnPage(page, 40, 337);
    EXPECT_EQ(PuzzleRect(page, 1).left, 6) << "back to the right from where the mouse is now";
}

TEST_F(PrintPageTest, MovesOutsideTheSheetAreIgnored)
{
    AddPuzzleToPage(page, g);
    ASSERT_TRUE(PressOnPage(page, 225, 337));
    const std::pair<int, int> outside[] = {{-1, 337}, {225, -1}, {450, 337}, {225, 676}};
    for (const auto& [x, y] : outside) {
        EXPECT_FALSE(DragOnPage(page, x, y)) << x << ", " << y;
        EXPECT_EQ(page.lastmousex, 225);
        EXPECT_EQ(page.lastmousey, 337);
    }
    EXPECT_TRUE(DragOnPage(page, 225, 675)) << "the bottom row itself still counts";
    EXPECT_EQ(CentreOf(1), std::make_pair(450, 675 + 2 * 338));
}

// One factor for both directions: the sheet and the credit line's strip under it (1374 units
// down in portrait, 924 in landscape) fit the printable area, whichever side decides.
TEST(PrintFactor, FitsTheSheetAndTheCreditStripIntoThePrintableArea)
{
    const struct
    {
        const char* area;
        int width, height;
        bool landscape;
        double f;
    } cases[] = {
            {"A4 at 600 dpi, portrait: the height decides", 4792, 6851, false, 6851.0 / 1374},
            {"A4 at 600 dpi, landscape: the width decides", 6851, 4792, true, 6851.0 / 1350},
            {"Letter at 600 dpi, portrait", 4934, 6434, false, 6434.0 / 1374},
            {"Letter at 600 dpi, landscape", 6434, 4934, true, 6434.0 / 1350},
            {"a long strip: the width decides", 900, 3000, false, 1.0},
            {"a landscape area held upright: the width decides", 4792, 6851, true, 4792.0 / 1350},
            {"no area", 0, 6851, false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        const double f = PrintFactor(c.width, c.height, c.landscape);
        EXPECT_NEAR(f, c.f, 1e-5);
        const int across = c.landscape ? PageLongSide : PageShortSide;
        const int down = (c.landscape ? PageShortSide : PageLongSide) + CreditStrip;
        EXPECT_LE(across * f, c.width + 0.01);
        EXPECT_LE(down * f, c.height + 0.01);
    }
}

class BookletTest : public PrintPageTest
{
protected:
    // Puzzles of the given sizes, each marked by its number in the list (1..9, then again).
    std::vector<TPuzzle> Puzzles(std::initializer_list<int> sizes)
    {
        std::vector<TPuzzle> puzzles;
        for (int size : sizes) {
            MakeGame(size, int(puzzles.size()) % std::min(size, 9) + 1);
            puzzles.push_back(g);
        }
        return puzzles;
    }
};

TEST_F(BookletTest, ThirteenPuzzlesFillThreePagesInTheirOrder)
{
    const std::vector<TPuzzle> puzzles = Puzzles({4, 5, 6, 7, 8, 9, 4, 5, 6, 7, 8, 9, 4});
    const std::vector<TPrintPage> pages = BookletPages(puzzles, 1.0f);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].entrycount, 6);
    EXPECT_EQ(pages[1].entrycount, 6);
    EXPECT_EQ(pages[2].entrycount, 1);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        page = pages[i / MaxPagePuzzles];
        const int k = int(i % MaxPagePuzzles) + 1;
        SCOPED_TRACE("puzzle " + std::to_string(i + 1));
        EXPECT_EQ(CentreOf(k), std::make_pair(BookletSlots[k - 1].x, BookletSlots[k - 1].y));
        EXPECT_EQ(page.pagepuzzles[page.pageentries[k].slot].size, puzzles[i].gamesize);
        EXPECT_EQ(MarkerOf(k), MaskNumber(puzzles[i].game[1][1].nr));
    }
    for (const TPrintPage& p : pages) {
        EXPECT_EQ(p.selectedentry, 0);
        EXPECT_FALSE(p.landscape);
        EXPECT_FLOAT_EQ(p.printscale, BookletScale(9, 1.0f)) << "one scale for the booklet";
    }
}

// At --scale 1 the largest puzzle fits its slot, so no two puzzles meet and none leaves the
// sheet; small puzzles keep their natural size; the scale never grows one past its slot.
TEST_F(BookletTest, PuzzlesStayInTheirSlots)
{
    const struct
    {
        int largest;
        float scale;
        float printscale;
    } cases[] = {
            {4, 1.0f, 1.0f},         {4, 1.5f, 1.5f},
            {4, 0.75f, 0.75f},       {6, 1.0f, 1.0f},
            {6, 1.5f, 430.0f / 425}, {9, 1.0f, 430.0f / 635},
            {9, 1.5f, 430.0f / 635}, {9, 0.75f, 0.75f * 430 / 635},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.largest) + " at " + std::to_string(c.scale));
        EXPECT_FLOAT_EQ(BookletScale(c.largest, c.scale), c.printscale);
    }
    // Slots 450 units apart and at least half a slot from the sheet's edges ...
    for (const TPoint& slot : BookletSlots) {
        EXPECT_GE(std::min(slot.x, PageShortSide - slot.x), BookletSlotSide / 2);
        EXPECT_GE(std::min(slot.y, PageLongSide - slot.y), BookletSlotSide / 2);
        for (const TPoint& other : BookletSlots) {
            if (&other != &slot) {
                EXPECT_GE(std::max(std::abs(slot.x - other.x), std::abs(slot.y - other.y)), 450);
            }
        }
    }
    // ... and a puzzle of any size at the largest scale no wider than a slot.
    for (int size = MinGameSize; size <= MaxGameSize; ++size) {
        const std::vector<TPrintPage> pages = BookletPages(Puzzles({size}), MaxPrintScale);
        EXPECT_LE(BoardPixelSize(size) * double(pages[0].printscale), BookletSlotSide + 1e-3)
                << "size " << size;
    }
}

} // namespace
