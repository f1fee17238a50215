/*
 * Renders button arrays and compares single pixels of their surface with expected colours. The
 * parameterised half runs six looks at two edge widths: SetUp brings button 1 into a look, and the
 * test probes its face, its edge and the pixels just outside it. The other tests cover the default
 * colours, the outer frame, what is repainted and when, the hidden look and drawing by the owner.
 * Paints are counted through the log that take() hands over and empties, so the place of a take()
 * decides which paints a check sees.
 */
#include "button_array_fixture.h"

namespace {

constexpr Colour kBackground = 0x336699; // unlike every button colour

struct LookCase
{
    const char* name;
    ButtonShape shape;
    ButtonState look;
    Colour face;
    Colour first;  // top and left
    Colour second; // bottom and right; the flat look outlines all round in `first`
};

class ButtonArrayLook : public ButtonArrayFixture,
                        public ::testing::WithParamInterface<std::tuple<LookCase, int>>
{
protected:
    void SetUp() override
    {
        ButtonArrayFixture::SetUp();
        array.setColour(kBackground);
        array.setButtonShape(lookCase().shape);
        array.setButtonEdge(std::uint8_t(edge()));
        array.repaintNow();
        // Drops the paints of the whole repaint, so that the log holds just what the change of
        // look below adds.
        take();
        // Up needs no step, as the repaint has already drawn it; Down is set by a call and Hover
        // comes from the mouse.
        if (lookCase().look == ButtonState::Down)
            array.setButtonDown(1);
        if (lookCase().look == ButtonState::Hover)
            moveOnto(1);
    }
    const LookCase& lookCase() const { return std::get<0>(GetParam()); }
    int edge() const { return std::get<1>(GetParam()); }
};

TEST_P(ButtonArrayLook, FaceAndEdges)
{
    const LookCase& c = lookCase();
    const int e = edge();
    // The rectangle is half open: column r.right and row r.bottom lie just outside it, r.right - 1
    // and r.bottom - 1 are the last inside.
    const Rect r = array.buttonRect(1);
    const int mx = (r.left + r.right) / 2;
    const int my = (r.top + r.bottom) / 2;
    // A change of look repaints its one button; a repaint of the whole array would log every
    // button.
    EXPECT_EQ(take().size(), c.look == ButtonState::Up ? 0u : 1u);
    EXPECT_EQ(surfaceAt(mx, my), c.face);
    // Nothing spills out of the rectangle.
    for (auto [x, y] : {std::pair {r.left - 1, r.top}, std::pair {r.right, r.top},
                        std::pair {r.left - 1, r.bottom - 1}, std::pair {r.right, r.bottom - 1},
                        std::pair {mx, r.top - 1}, std::pair {mx, r.bottom}})
        EXPECT_EQ(surfaceAt(x, y), kBackground) << x << ", " << y;
    if (c.shape == ButtonShape::Raised) {
        // Ring i lies i pixels in from each side: an edge of 2 colours rows r.top and r.top + 1,
        // and the face starts at r.top + 2.
        for (int i = 0; i < e; ++i) {
            EXPECT_EQ(surfaceAt(mx, r.top + i), c.first) << "ring " << i;
            EXPECT_EQ(surfaceAt(r.left + i, my), c.first) << "ring " << i;
            EXPECT_EQ(surfaceAt(mx, r.bottom - 1 - i), c.second) << "ring " << i;
            EXPECT_EQ(surfaceAt(r.right - 1 - i, my), c.second) << "ring " << i;
        }
        // The Up look has one colour for both sides, so these two corners are told apart by Down
        // and Hover alone.
        EXPECT_EQ(surfaceAt(r.right - 1, r.top), c.first); // where the two colours meet
        EXPECT_EQ(surfaceAt(r.left, r.bottom - 1), c.second);
        EXPECT_EQ(surfaceAt(mx, r.top + e), c.face);
        EXPECT_EQ(surfaceAt(r.left + e, my), c.face);
    } else {
        // Drawn from one pixel inside the rectangle's left and top.
        EXPECT_EQ(surfaceAt(mx, r.top), kBackground);
        EXPECT_EQ(surfaceAt(r.left, my), kBackground);
        EXPECT_EQ(surfaceAt(r.left + 1, r.top + 1), kBackground); // rounded off
        // With an edge of 2 the top lines are r.top + 1 and r.top + 2 and the bottom ones r.bottom
        // - 1 and r.bottom - 2, so the face runs from r.top + 3 to r.bottom - 3.
        for (int i = 0; i < e; ++i) {
            EXPECT_EQ(surfaceAt(mx, r.top + 1 + i), c.first) << i;
            EXPECT_EQ(surfaceAt(r.left + 1 + i, my), c.first) << i;
            EXPECT_EQ(surfaceAt(mx, r.bottom - 1 - i), c.first) << i;
            EXPECT_EQ(surfaceAt(r.right - 1 - i, my), c.first) << i;
        }
        EXPECT_EQ(surfaceAt(mx, r.top + 1 + e), c.face);
        EXPECT_EQ(surfaceAt(mx, r.bottom - 1 - e), c.face);
    }
}

const ButtonColours& k = DefaultButtonColours;

// Six looks times two edges make 12 tests. The colours are literals, not members of `k`, so a
// changed default makes these tests fail.
INSTANTIATE_TEST_SUITE_P(
        Looks, ButtonArrayLook,
        ::testing::Combine(
                ::testing::Values(LookCase {"Up3D", ButtonShape::Raised, ButtonState::Up, 0xC0C0C0,
                                            0x808080, 0x808080},
                                  LookCase {"Down3D", ButtonShape::Raised, ButtonState::Down,
                                            0xF0F0F0, 0x202020, 0xFFFFFF},
                                  LookCase {"Hover3D", ButtonShape::Raised, ButtonState::Hover,
                                            0xC0C0C0, 0xFFFFFF, 0x202020},
                                  LookCase {"UpFlat", ButtonShape::Flat, ButtonState::Up, 0xC0C0C0,
                                            0x808080, 0x808080},
                                  LookCase {"DownFlat", ButtonShape::Flat, ButtonState::Down,
                                            0xF0F0F0, 0x202020, 0x202020},
                                  LookCase {"HoverFlat", ButtonShape::Flat, ButtonState::Hover,
                                            0xC0C0C0, 0xFFFFFF, 0xFFFFFF}),
                ::testing::Values(1, 2)),
        [](const auto& test) {
            // Gives names such as Down3DEdge2. GoogleTest needs them unique and without spaces or
            // punctuation, which also binds LookCase::name.
            return std::string(std::get<0>(test.param).name) + "Edge"
                    + std::to_string(std::get<1>(test.param));
        });

using ButtonArrayPicture = ButtonArrayFixture;

// Ties `k`, which the tests below compare with, to the literals of the table above; those tests
// alone would follow a changed default unnoticed.
TEST_F(ButtonArrayPicture, DefaultColours)
{
    EXPECT_EQ(k.face, 0xC0C0C0u);
    EXPECT_EQ(k.downFace, 0xF0F0F0u);
    EXPECT_EQ(k.line, 0x808080u);
    EXPECT_EQ(k.light, 0xFFFFFFu);
    EXPECT_EQ(k.dark, 0x202020u);
}

TEST_F(ButtonArrayPicture, FrameAlongTheOuterEdgeWhenThereIsABorder)
{
    array.setColour(kBackground);
    array.setBorder(3);
    const int w = array.width();
    const int h = array.height();
    // For the flat shape `first` equals k.line, so its frame has one colour all round. The raised
    // frame is light at the top and left, and the top right corner goes with them.
    for (auto [shape, first] :
         {std::pair {ButtonShape::Raised, k.light}, std::pair {ButtonShape::Flat, k.line}}) {
        array.setButtonShape(shape);
        array.repaintNow();
        EXPECT_EQ(surfaceAt(w / 2, 0), first);
        EXPECT_EQ(surfaceAt(0, h / 2), first);
        EXPECT_EQ(surfaceAt(w - 1, 0), first);
        EXPECT_EQ(surfaceAt(w / 2, h - 1), k.line);
        EXPECT_EQ(surfaceAt(w - 1, h / 2), k.line);
        EXPECT_EQ(surfaceAt(0, h - 1), k.line);
        // The frame is one pixel thick even though the border is 3 wide.
        EXPECT_EQ(surfaceAt(1, 1), kBackground);
    }
    array.setBorder(0);
    array.setButtonShape(ButtonShape::Raised);
    array.repaintNow();
    // A column in the gap between buttons 0 and 1, where no button covers the top and bottom rows.
    // The gap must be at least three pixels wide for this.
    const int spacing = array.buttonRect(0).right + 2;
    EXPECT_EQ(surfaceAt(spacing, 0), kBackground);
    EXPECT_EQ(surfaceAt(spacing, array.height() - 1), kBackground);
}

TEST_F(ButtonArrayPicture, WholeRepaintOnlyForShapeChanges)
{
    array.setButtonShape(ButtonShape::Flat);
    EXPECT_TRUE(array.paintPending());
    array.repaintNow();
    array.setButtonEdge(2); // repainted at once, button by button
    EXPECT_FALSE(array.paintPending());
    // The first four entries come from repaintNow, the last four from setButtonEdge.
    EXPECT_EQ(take(),
              (Log {"paint 0 flat", "paint 1 flat", "paint 2 flat", "paint 3 flat", "paint 0 flat",
                    "paint 1 flat", "paint 2 flat", "paint 3 flat"}));
    const Rect r = array.buttonRect(0);
    // The second line of a flat edge of 2; with an edge of 1 this pixel would show the face.
    EXPECT_EQ(surfaceAt((r.left + r.right) / 2, r.top + 2), k.line);
}

TEST_F(ButtonArrayPicture, HiddenLookIsTheBackground)
{
    array.setColour(kBackground);
    array.repaintNow();
    array.paintButton(2, ButtonState::Hidden);
    // The four entries belong to the whole repaint; painting the hidden look adds none.
    EXPECT_EQ(take(), (Log {"paint 0 flat", "paint 1 flat", "paint 2 flat", "paint 3 flat"}));
    const Rect r = array.buttonRect(2);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            ASSERT_EQ(surfaceAt(x, y), kBackground) << x << ", " << y;
}

// What the owner draws in onButtonPaint lands on the button, also in a whole repaint, and is
// what the screen shows.
TEST_F(ButtonArrayPicture, OwnerDrawingShows)
{
    array.onButtonPaint = [this](ButtonArray* sender, std::uint8_t nr, ButtonState look) {
        Canvas& c = sender->canvas();
        c.brush = {look == ButtonState::Hover ? Colours::Red : Colours::Black, BrushStyle::Solid};
        const Point m = middle(nr);
        c.fillRect({m.x - 2, m.y - 2, m.x + 2, m.y + 2});
    };
    array.invalidate();
    array.repaintNow();
    EXPECT_EQ(surfaceAt(middle(3).x, middle(3).y), Colours::Black);
    // Repaints button 1 in its hover look, so the callback now picks red for it while button 3
    // keeps its black square.
    moveOnto(1);
    EXPECT_EQ(surfaceAt(middle(1).x, middle(1).y), Colours::Red);
    // grab() renders the widget itself, not its surface. Widget coordinates match the image's
    // pixels only at a device pixel ratio of 1.
    const QImage shown = array.grab().toImage();
    EXPECT_EQ(fromQColor(shown.pixelColor(middle(1).x, middle(1).y)), Colours::Red);
    EXPECT_EQ(fromQColor(shown.pixelColor(middle(3).x, middle(3).y)), Colours::Black);
}

} // namespace
