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

// Exercises the print page as plain data, without a window or a printer. Adding copies a puzzle
// into a free slot and appends an entry that holds the slot's number and a centre; slots, entries
// and the selection count from 1, and 0 means none. Centres are in page units, 900 by 1350 in
// portrait, while presses and drags come in preview pixels of two units each. A press must open a
// drag before moves count, and moves are measured from the last mouse place. The booklet tests
// reuse the fixture to lay out whole lists of puzzles.
class PrintPageTest : public ::testing::Test
{
protected:
    Game g;         // the puzzle that goes onto the page
    PrintPage page; // a fresh page

    // A puzzle of this size whose cell A1 holds `marker`, so copies can be told apart.
    void makeGame(int size, int marker)
    {
        // The last column has no right signs and the last row no lower ones, hence the size - 1.
        // The marker becomes one digit, so it must lie in 1 to 9.
        TextPuzzle p;
        p.size = size;
        p.givens.assign(size, std::string(size, '0'));
        p.givens[0][0] = char('0' + marker);
        p.rightSigns.assign(size, std::string(size - 1, '.'));
        p.belowSigns.assign(size - 1, std::string(size, '.'));
        enterPuzzle(g, p);
    }

    int markerOf(int k) const
    {
        // Goes through the entry to its slot, because deleting shifts the entries but leaves the
        // puzzles where they are.
        return highestNumber(page.puzzles[page.entries[k].slot].cells[1][1].number);
    }
    std::pair<int, int> centreOf(int k) const { return {page.entries[k].x, page.entries[k].y}; }
};

TEST_F(PrintPageTest, SixPuzzlesFitAtTheCentreAndTheSeventhIsRefused)
{
    for (int k = 1; k <= MaxPagePuzzles; ++k) {
        // Sizes run 5, 6, 7, 8, 9, 4 and markers 2, 3, 4, 1, 2, 3, so neighbours differ and no
        // marker exceeds its puzzle's size.
        makeGame(4 + k % 6, k % 4 + 1);
        ASSERT_TRUE(addPuzzleToPage(page, g.puzzle)) << "opening " << k;
        EXPECT_EQ(page.entryCount, k);
        EXPECT_EQ(page.selectedEntry, k);
        EXPECT_EQ(page.entries[k].slot, k);
        EXPECT_EQ(centreOf(k), std::make_pair(450, 675));
        EXPECT_EQ(page.puzzles[k].size, 4 + k % 6);
        EXPECT_EQ(markerOf(k), k % 4 + 1);
    }
    makeGame(9, 1);
    // Moves the selection off the last entry, so a refused add that still changed it would show.
    // Slot 6 keeps size 4 from 4 + 6 % 6.
    page.selectedEntry = 2;
    EXPECT_FALSE(addPuzzleToPage(page, g.puzzle));
    EXPECT_EQ(page.entryCount, MaxPagePuzzles);
    EXPECT_EQ(page.selectedEntry, 2) << "nothing changes on a full page";
    EXPECT_EQ(page.puzzles[6].size, 4);
}

TEST_F(PrintPageTest, TheCopyIsASnapshotOfTheWholeCell)
{
    makeGame(5, 2);
    g.puzzle.cells[3][4].rightSign = Sign::Greater;
    g.puzzle.cells[2][5].belowSign = Sign::Less;
    g.puzzle.cells[4][4].number = numberBit(5);
    g.puzzle.cells[4][4].origin = Origin::Player;
    g.puzzle.cells[4][4].options = 0;
    ASSERT_TRUE(addPuzzleToPage(page, g.puzzle));
    const Cell before = g.puzzle.cells[1][2];
    g.puzzle.cells[1][1].number = numberBit(4);
    g.puzzle.cells[3][4].rightSign = Sign::None;

    const PagePuzzle& copy = page.puzzles[1];
    EXPECT_EQ(highestNumber(copy.cells[1][1].number), 2);
    EXPECT_EQ(copy.cells[1][1].origin, Origin::Given);
    EXPECT_EQ(copy.cells[3][4].rightSign, Sign::Greater);
    EXPECT_EQ(copy.cells[2][5].belowSign, Sign::Less);
    EXPECT_EQ(copy.cells[4][4].origin, Origin::Player);
    EXPECT_EQ(copy.cells[1][2].options, before.options);
    EXPECT_NE(copy.cells[1][2].options, 0);
}

TEST_F(PrintPageTest, ClearAllStartsAgainAtSlotOne)
{
    for (int k = 1; k <= 3; ++k)
        addPuzzleToPage(page, g.puzzle);
    clearPage(page);
    EXPECT_EQ(page.entryCount, 0);
    EXPECT_EQ(page.selectedEntry, 0);
    // Size 0 marks a free slot and slot 0 an unused entry. A slot that kept its size would look
    // taken to the next add.
    for (int i = 1; i <= MaxPagePuzzles; ++i) {
        EXPECT_EQ(page.puzzles[i].size, 0);
        EXPECT_EQ(page.entries[i].slot, 0);
    }
    ASSERT_TRUE(addPuzzleToPage(page, g.puzzle));
    EXPECT_EQ(page.entryCount, 1);
    EXPECT_EQ(page.entries[1].slot, 1);
}

TEST_F(PrintPageTest, DeletingEntryTwoOfFourMovesTheLaterOnesDownAndFreesItsSlot)
{
    for (int k = 1; k <= 4; ++k) {
        makeGame(5, k);
        addPuzzleToPage(page, g.puzzle);
        page.entries[k].x = std::int16_t(100 * k);
        page.entries[k].y = std::int16_t(200 * k);
    }
    page.selectedEntry = 2;
    ASSERT_TRUE(deleteSelectedEntry(page));
    EXPECT_EQ(page.entryCount, 3);
    EXPECT_EQ(page.selectedEntry, 0);
    // The slot is emptied in place, while entries 3 and 4 become 2 and 3 and still point at their
    // own slots 3 and 4.
    EXPECT_EQ(page.puzzles[2].size, 0);
    EXPECT_EQ(page.entries[4].slot, 0);
    const std::vector<std::pair<int, int>> centres = {{100, 200}, {300, 600}, {400, 800}};
    const std::vector<int> markers = {1, 3, 4};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(centreOf(k), centres[k - 1]) << "entry " << k;
        EXPECT_EQ(markerOf(k), markers[k - 1]) << "entry " << k;
    }

    makeGame(6, 2);
    ASSERT_TRUE(addPuzzleToPage(page, g.puzzle));
    EXPECT_EQ(page.entryCount, 4);
    EXPECT_EQ(page.entries[4].slot, 2) << "the freed slot is used again";
    EXPECT_EQ(page.puzzles[2].size, 6);

    EXPECT_TRUE(deleteSelectedEntry(page)) << "the new entry is selected";
    EXPECT_EQ(page.entryCount, 3);
    EXPECT_FALSE(deleteSelectedEntry(page)) << "nothing selected, nothing deleted";
    EXPECT_EQ(page.entryCount, 3);
}

TEST_F(PrintPageTest, TheArrangementTurnsWithThePage)
{
    struct Case
    {
        std::pair<int, int> portrait;
        std::pair<int, int> landscape;
    };
    // Turning to landscape maps (x, y) to (y, 900 - x), so (100, 100) goes to (100, 800). Turning
    // back maps (x, y) to (900 - y, x), which restores the centres exactly.
    const Case cases[] = {
            {{450, 675}, {675, 450}}, // centre to centre
            {{100, 100}, {100, 800}}, // top left to bottom left
            {{900, 1350}, {1350, 0}},
    };
    for (int k = 1; k <= 3; ++k) {
        addPuzzleToPage(page, g.puzzle);
        page.entries[k].x = std::int16_t(cases[k - 1].portrait.first);
        page.entries[k].y = std::int16_t(cases[k - 1].portrait.second);
    }
    rotateToLandscape(page);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(centreOf(k), cases[k - 1].landscape) << "entry " << k;
    rotateToPortrait(page);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(centreOf(k), cases[k - 1].portrait) << "entry " << k;
}

TEST_F(PrintPageTest, ANewPuzzleLandsAtTheCentreOfTheLandscapePage)
{
    page.landscape = true;
    addPuzzleToPage(page, g.puzzle);
    EXPECT_EQ(centreOf(1), std::make_pair(675, 450));
    EXPECT_EQ(sheetWidth(page), 675);
    EXPECT_EQ(sheetHeight(page), 450);
}

TEST_F(PrintPageTest, KnobStepsGiveScalesInTwentieths)
{
    // The scale is (15 + position) / 20, so position 0 gives 0.75 and position 1 gives 0.8. The
    // comparison is exact: a scale summed up in steps of 0.05f could miss by the last bit.
    const std::pair<int, float> cases[] = {
            {0, 0.75f}, {5, 1.0f}, {10, 1.25f}, {15, 1.5f}, {1, 0.8f}};
    for (const auto& [position, scale] : cases)
        EXPECT_EQ(scaleOfPosition(std::uint8_t(position)), scale) << "position " << position;
}

TEST_F(PrintPageTest, RoundingGoesToTheEvenNeighbourOnTies)
{
    // Halves go to the even neighbour, 0.5 to 0 but 1.5 to 2, where std::round would go away from
    // zero. The edges of the preview square depend on this, as they can fall on a half.
    const std::pair<double, int> cases[] = {{0.5, 0},     {1.5, 2},    {2.5, 2},
                                            {-0.5, 0},    {-1.5, -2},  {177.5, 178},
                                            {142.5, 142}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(roundHalfEven(value), rounded) << value;
}

TEST_F(PrintPageTest, PreviewSquareFollowsTheScale)
{
    makeGame(5, 1); // 355 board pixels
    addPuzzleToPage(page, g.puzzle);
    // The side is rounded first, and an edge is then the centre less half that rounded side. At
    // scale 1.0, 355 / 2 = 177.5 gives 178, and the top is 337.5 - 89 = 248.5, so 248. With the
    // unrounded side the top would be 248.75 and end at 249.
    const std::pair<float, Rect> cases[] = {
            {1.0f, {136, 248, 314, 426}},  // side 177.5 -> 178, top 248.5 -> 248
            {1.5f, {92, 204, 358, 470}},   // side 266.25 -> 266, top 204.5 -> 204
            {0.75f, {158, 271, 291, 404}}, // side 133.125 -> 133, left 158.5 -> 158
    };
    for (const auto& [scale, rect] : cases) {
        page.scale = scale;
        const Rect r = puzzleRect(page, 1);
        EXPECT_TRUE(r == rect) << scale << ": " << r.left << ", " << r.top << ", " << r.right
                               << ", " << r.bottom;
    }
}

// A 5 x 5 puzzle at the portrait centre: its square at scale 1.0 is (136, 248)-(314, 426).
TEST_F(PrintPageTest, PressesHitTheSquareOfScaleOneWhateverTheScale)
{
    makeGame(5, 1);
    addPuzzleToPage(page, g.puzzle);
    page.selectedEntry = 0;
    struct Case
    {
        float scale;
        int x, y;
        std::uint8_t hit;
        const char* what;
    };
    // At 1.5 the drawn square reaches from x = 92 to 358, yet x = 100 misses; at 0.75 it starts at
    // 158, yet x = 140 hits. The edges themselves are outside, so 137 is the first x that counts.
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
        page.scale = c.scale;
        EXPECT_EQ(puzzleAt(page, c.x, c.y), c.hit) << c.what;
    }
}

TEST_F(PrintPageTest, TheLatestPuzzleIsOnTop)
{
    addPuzzleToPage(page, g.puzzle);
    addPuzzleToPage(page, g.puzzle);
    addPuzzleToPage(page, g.puzzle);
    // Entry 3 moves to preview x = 50, clear of the centre. Entries 1 and 2 still cover each other
    // there, and the higher number wins.
    page.entries[3].x = 100;
    EXPECT_EQ(puzzleAt(page, 225, 337), 2);
    EXPECT_EQ(puzzleAt(page, 50, 337), 3);
}

TEST_F(PrintPageTest, APressOnTheEmptySheetKeepsTheSelectionAndStartsNoDrag)
{
    addPuzzleToPage(page, g.puzzle);
    addPuzzleToPage(page, g.puzzle);
    EXPECT_FALSE(pressOnPage(page, 20, 20));
    EXPECT_EQ(page.selectedEntry, 2);
    EXPECT_FALSE(page.dragging);
    EXPECT_FALSE(dragOnPage(page, 40, 40));
    EXPECT_EQ(centreOf(2), std::make_pair(450, 675));

    EXPECT_TRUE(pressOnPage(page, 225, 337));
    EXPECT_TRUE(page.dragging);
    EXPECT_EQ(page.selectedEntry, 2);
    releaseOnPage(page);
    EXPECT_FALSE(page.dragging);
    EXPECT_EQ(page.selectedEntry, 2) << "the release keeps the selection";
}

// A 5 x 5 puzzle from the portrait centre, dragged in one-pixel steps (two page units each).
TEST_F(PrintPageTest, DraggingStopsAtTheSheetEdges)
{
    makeGame(5, 1);
    struct Case
    {
        int dx, dy; // one-pixel steps
        int Rect::*edge;
        int stop;
        const char* what;
    };
    const Case cases[] = {
            {-1, 0, &Rect::left, 5, "left: stops 5 pixels from the edge"},
            {1, 0, &Rect::right, 450, "right: stops at the sheet's width"},
            // The centre's y is odd, so the top lies on a tie that rounds to even: vertically the
            // square moves two pixels every other step and passes the stops by one.
            {0, -1, &Rect::top, 4, "up: stops 5 pixels or less from the edge"},
            {0, 1, &Rect::bottom, 676, "down: stops at the sheet's height"},
    };
    for (const Case& c : cases) {
        page = PrintPage {};
        addPuzzleToPage(page, g.puzzle);
        ASSERT_TRUE(pressOnPage(page, 225, 337));
        int x = 225;
        int y = 337;
        // 400 steps go on well past the stop, which must hold under further moves: the left edge
        // gets from 136 to 5 in 131 steps and stays. The clamps keep the mouse where moves count,
        // x up to 449 and y up to 675.
        for (int i = 0; i < 400; ++i) {
            x = std::clamp(x + c.dx, 0, sheetWidth(page) - 1);
            y = std::clamp(y + c.dy, 0, sheetHeight(page));
            dragOnPage(page, x, y);
        }
        EXPECT_EQ(puzzleRect(page, 1).*c.edge, c.stop) << c.what;
    }
}

TEST_F(PrintPageTest, OneLongStepMayOvershootTheMargin)
{
    makeGame(5, 1);
    addPuzzleToPage(page, g.puzzle);
    page.entries[1].x = 190; // the square's left edge at 6
    ASSERT_EQ(puzzleRect(page, 1).left, 6);
    ASSERT_TRUE(pressOnPage(page, 50, 337));
    // Ten pixels are twenty units, so the centre goes from 190 to 170 and the left edge to 85 - 89
    // = -4. The step is allowed because the edge stood at 6, above the limit of 5.
    dragOnPage(page, 40, 337);
    EXPECT_EQ(puzzleRect(page, 1).left, -4) << "tested before the step";
    // The edge is now past the limit, so the step is refused, but the mouse place is taken over.
    // Otherwise the way back to 40 would be measured from 40 and move nothing.
    dragOnPage(page, 30, 337);
    EXPECT_EQ(puzzleRect(page, 1).left, -4);
    EXPECT_EQ(page.lastMouseX, 30) << "a refused step still moves the reference";
    dragOnPage(page, 40, 337);
    EXPECT_EQ(puzzleRect(page, 1).left, 6) << "back to the right from where the mouse is now";
}

TEST_F(PrintPageTest, MovesOutsideTheSheetAreIgnored)
{
    addPuzzleToPage(page, g.puzzle);
    ASSERT_TRUE(pressOnPage(page, 225, 337));
    const std::pair<int, int> outside[] = {{-1, 337}, {225, -1}, {450, 337}, {225, 676}};
    for (const auto& [x, y] : outside) {
        EXPECT_FALSE(dragOnPage(page, x, y)) << x << ", " << y;
        // Unlike a move refused at the margin, one outside the sheet leaves the reference alone,
        // so the last move counts from 337: 338 pixels, or 676 units.
        EXPECT_EQ(page.lastMouseX, 225);
        EXPECT_EQ(page.lastMouseY, 337);
    }
    EXPECT_TRUE(dragOnPage(page, 225, 675)) << "the bottom row itself still counts";
    EXPECT_EQ(centreOf(1), std::make_pair(450, 675 + 2 * 338));
}

// One factor for both directions: the sheet and the credit line's strip under it (1374 units
// down in portrait, 924 in landscape) fit the printable area, whichever side decides.
TEST(PrintFactor, FitsTheSheetAndTheCreditStripIntoThePrintableArea)
{
    // The factor is the smaller of width / across and height / down, with the strip counted into
    // down. For A4 upright these are 4792 / 900 = 5.32 and 6851 / 1374 = 4.99, so the height
    // decides; sideways they are 6851 / 1350 = 5.07 and 4792 / 924 = 5.19, so the width does. A
    // width of 0 gives 0.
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
        const double f = printFactor(c.width, c.height, c.landscape);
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
    std::vector<Puzzle> puzzlesOfSizes(std::initializer_list<int> sizes)
    {
        std::vector<Puzzle> puzzles;
        for (int size : sizes) {
            // The index is taken modulo the size, so the marker is a number the puzzle can hold: a
            // seventh puzzle of size 4 gets 6 % 4 + 1 = 3.
            makeGame(size, int(puzzles.size()) % std::min(size, 9) + 1);
            puzzles.push_back(g.puzzle);
        }
        return puzzles;
    }
};

TEST_F(BookletTest, ThirteenPuzzlesFillThreePagesInTheirOrder)
{
    const std::vector<Puzzle> puzzles = puzzlesOfSizes({4, 5, 6, 7, 8, 9, 4, 5, 6, 7, 8, 9, 4});
    const std::vector<PrintPage> pages = bookletPages(puzzles, 1.0f);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].entryCount, 6);
    EXPECT_EQ(pages[1].entryCount, 6);
    EXPECT_EQ(pages[2].entryCount, 1);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        // The page is copied into the fixture's own, which centreOf and markerOf read. Puzzle
        // index 7 lands on page 7 / 6 = 1 as entry 7 % 6 + 1 = 2.
        page = pages[i / MaxPagePuzzles];
        const int k = int(i % MaxPagePuzzles) + 1;
        SCOPED_TRACE("puzzle " + std::to_string(i + 1));
        EXPECT_EQ(centreOf(k), std::make_pair(BookletSlots[k - 1].x, BookletSlots[k - 1].y));
        EXPECT_EQ(page.puzzles[page.entries[k].slot].size, puzzles[i].size);
        EXPECT_EQ(markerOf(k), highestNumber(puzzles[i].cells[1][1].number));
    }
    for (const PrintPage& p : pages) {
        EXPECT_EQ(p.selectedEntry, 0);
        EXPECT_FALSE(p.landscape);
        EXPECT_FLOAT_EQ(p.scale, bookletScale(9, 1.0f)) << "one scale for the booklet";
    }
}

// At --scale 1 the largest puzzle fits its slot, so no two puzzles meet and none leaves the
// sheet; small puzzles keep their natural size; the scale never grows one past its slot.
TEST_F(BookletTest, PuzzlesStayInTheirSlots)
{
    // A slot is 430 units wide. A largest board wider than that shrinks the scale by 430 / side,
    // and the result is capped at 430 / side. Size 9 at 0.75 gives 0.75 * 430 / 635 = 0.51; size 6
    // at 1.5 would take 637.5 units and is capped at 430 / 425; size 4 at 1.5 takes 427.5 and
    // stays.
    const struct
    {
        int largest;
        float scale;
        float expected;
    } cases[] = {
            {4, 1.0f, 1.0f},         {4, 1.5f, 1.5f},
            {4, 0.75f, 0.75f},       {6, 1.0f, 1.0f},
            {6, 1.5f, 430.0f / 425}, {9, 1.0f, 430.0f / 635},
            {9, 1.5f, 430.0f / 635}, {9, 0.75f, 0.75f * 430 / 635},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.largest) + " at " + std::to_string(c.scale));
        EXPECT_FLOAT_EQ(bookletScale(c.largest, c.scale), c.expected);
    }
    // Slots 450 units apart and at least half a slot from the sheet's edges ...
    for (const Point& slot : BookletSlots) {
        EXPECT_GE(std::min(slot.x, PageShortSide - slot.x), BookletSlotSide / 2);
        EXPECT_GE(std::min(slot.y, PageLongSide - slot.y), BookletSlotSide / 2);
        for (const Point& other : BookletSlots) {
            if (&other != &slot) {
                // 450 in one direction is enough: squares at most 430 wide then stay at least 20
                // units apart, whatever the other direction.
                EXPECT_GE(std::max(std::abs(slot.x - other.x), std::abs(slot.y - other.y)), 450);
            }
        }
    }
    // ... and a puzzle of any size at the largest scale no wider than a slot.
    for (int size = MinGameSize; size <= MaxGameSize; ++size) {
        // With one puzzle in the booklet the scale is worked out for just that size. The small
        // allowance is for the scale being a float.
        const std::vector<PrintPage> pages = bookletPages(puzzlesOfSizes({size}), MaxPrintScale);
        EXPECT_LE(boardPixelSize(size) * double(pages[0].scale), BookletSlotSide + 1e-3)
                << "size " << size;
    }
}

} // namespace
