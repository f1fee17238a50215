#include "button_array_fixture.h"

namespace {

constexpr TColor kBackground = 0x336699; // unlike every button colour

struct LookCase
{
    const char* name;
    TBtnShape shape;
    TBtnStatus look;
    TColor face;
    TColor first;  // top and left
    TColor second; // bottom and right; the flat look outlines all round in `first`
};

class ButtonArrayLook : public ButtonArrayFixture,
                        public ::testing::WithParamInterface<std::tuple<LookCase, int>>
{
protected:
    void SetUp() override
    {
        ButtonArrayFixture::SetUp();
        array.SetColor(kBackground);
        array.SetBtnShape(Case().shape);
        array.SetBtnEdge(std::uint8_t(Edge()));
        array.Update();
        Take();
        if (Case().look == stDown)
            array.BtnDown(1);
        if (Case().look == stHI)
            MoveOnto(1);
    }
    const LookCase& Case() const { return std::get<0>(GetParam()); }
    int Edge() const { return std::get<1>(GetParam()); }
};

TEST_P(ButtonArrayLook, FaceAndEdges)
{
    const LookCase& c = Case();
    const int e = Edge();
    const TRect r = array.BtnRect(1);
    const int mx = (r.left + r.right) / 2;
    const int my = (r.top + r.bottom) / 2;
    EXPECT_EQ(Take().size(), c.look == stFlat ? 0u : 1u);
    EXPECT_EQ(SurfaceAt(mx, my), c.face);
    // Nothing spills out of the rectangle.
    for (auto [x, y] : {std::pair {r.left - 1, r.top}, std::pair {r.right, r.top},
                        std::pair {r.left - 1, r.bottom - 1}, std::pair {r.right, r.bottom - 1},
                        std::pair {mx, r.top - 1}, std::pair {mx, r.bottom}})
        EXPECT_EQ(SurfaceAt(x, y), kBackground) << x << ", " << y;
    if (c.shape == bs3D) {
        for (int i = 0; i < e; ++i) {
            EXPECT_EQ(SurfaceAt(mx, r.top + i), c.first) << "ring " << i;
            EXPECT_EQ(SurfaceAt(r.left + i, my), c.first) << "ring " << i;
            EXPECT_EQ(SurfaceAt(mx, r.bottom - 1 - i), c.second) << "ring " << i;
            EXPECT_EQ(SurfaceAt(r.right - 1 - i, my), c.second) << "ring " << i;
        }
        EXPECT_EQ(SurfaceAt(r.right - 1, r.top), c.first); // where the two colours meet
        EXPECT_EQ(SurfaceAt(r.left, r.bottom - 1), c.second);
        EXPECT_EQ(SurfaceAt(mx, r.top + e), c.face);
        EXPECT_EQ(SurfaceAt(r.left + e, my), c.face);
    } else {
        // Drawn from one pixel inside the rectangle's left and top.
        EXPECT_EQ(SurfaceAt(mx, r.top), kBackground);
        EXPECT_EQ(SurfaceAt(r.left, my), kBackground);
        EXPECT_EQ(SurfaceAt(r.left + 1, r.top + 1), kBackground); // rounded off
        for (int i = 0; i < e; ++i) {
            EXPECT_EQ(SurfaceAt(mx, r.top + 1 + i), c.first) << i;
            EXPECT_EQ(SurfaceAt(r.left + 1 + i, my), c.first) << i;
            EXPECT_EQ(SurfaceAt(mx, r.bottom - 1 - i), c.first) << i;
            EXPECT_EQ(SurfaceAt(r.right - 1 - i, my), c.first) << i;
        }
        EXPECT_EQ(SurfaceAt(mx, r.top + 1 + e), c.face);
        EXPECT_EQ(SurfaceAt(mx, r.bottom - 1 - e), c.face);
    }
}

const TBtnColors& k = DefaultBtnColors;

INSTANTIATE_TEST_SUITE_P(
        Looks, ButtonArrayLook,
        ::testing::Combine(
                ::testing::Values(
                        LookCase {"Up3D", bs3D, stFlat, 0xC0C0C0, 0x808080, 0x808080},
                        LookCase {"Down3D", bs3D, stDown, 0xF0F0F0, 0x202020, 0xFFFFFF},
                        LookCase {"Hover3D", bs3D, stHI, 0xC0C0C0, 0xFFFFFF, 0x202020},
                        LookCase {"UpFlat", bsFlat, stFlat, 0xC0C0C0, 0x808080, 0x808080},
                        LookCase {"DownFlat", bsFlat, stDown, 0xF0F0F0, 0x202020, 0x202020},
                        LookCase {"HoverFlat", bsFlat, stHI, 0xC0C0C0, 0xFFFFFF, 0xFFFFFF}),
                ::testing::Values(1, 2)),
        [](const auto& test) {
            return std::string(std::get<0>(test.param).name) + "Edge"
                    + std::to_string(std::get<1>(test.param));
        });

using ButtonArrayPicture = ButtonArrayFixture;

TEST_F(ButtonArrayPicture, DefaultColours)
{
    EXPECT_EQ(k.Face, 0xC0C0C0u);
    EXPECT_EQ(k.DownFace, 0xF0F0F0u);
    EXPECT_EQ(k.Line, 0x808080u);
    EXPECT_EQ(k.Light, 0xFFFFFFu);
    EXPECT_EQ(k.Dark, 0x202020u);
}

TEST_F(ButtonArrayPicture, FrameAlongTheOuterEdgeWhenThereIsABorder)
{
    array.SetColor(kBackground);
    array.SetBorder(3);
    const int w = array.width();
    const int h = array.height();
    for (auto [shape, first] : {std::pair {bs3D, k.Light}, std::pair {bsFlat, k.Line}}) {
        array.SetBtnShape(shape);
        array.Update();
        EXPECT_EQ(SurfaceAt(w / 2, 0), first);
        EXPECT_EQ(SurfaceAt(0, h / 2), first);
        EXPECT_EQ(SurfaceAt(w - 1, 0), first);
        EXPECT_EQ(SurfaceAt(w / 2, h - 1), k.Line);
        EXPECT_EQ(SurfaceAt(w - 1, h / 2), k.Line);
        EXPECT_EQ(SurfaceAt(0, h - 1), k.Line);
        EXPECT_EQ(SurfaceAt(1, 1), kBackground);
    }
    array.SetBorder(0);
    array.SetBtnShape(bs3D);
    array.Update();
    const int spacing = array.BtnRect(0).right + 2;
    EXPECT_EQ(SurfaceAt(spacing, 0), kBackground);
    EXPECT_EQ(SurfaceAt(spacing, array.height() - 1), kBackground);
}

TEST_F(ButtonArrayPicture, WholeRepaintOnlyForShapeChanges)
{
    array.SetBtnShape(bsFlat);
    EXPECT_TRUE(array.PaintPending());
    array.Update();
    array.SetBtnEdge(2); // repainted at once, button by button
    EXPECT_FALSE(array.PaintPending());
    EXPECT_EQ(Take(),
              (Log {"paint 0 flat", "paint 1 flat", "paint 2 flat", "paint 3 flat", "paint 0 flat",
                    "paint 1 flat", "paint 2 flat", "paint 3 flat"}));
    const TRect r = array.BtnRect(0);
    EXPECT_EQ(SurfaceAt((r.left + r.right) / 2, r.top + 2), k.Line);
}

TEST_F(ButtonArrayPicture, HiddenLookIsTheBackground)
{
    array.SetColor(kBackground);
    array.Update();
    array.PaintBtn(2, stHidden);
    EXPECT_EQ(Take(), (Log {"paint 0 flat", "paint 1 flat", "paint 2 flat", "paint 3 flat"}));
    const TRect r = array.BtnRect(2);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            ASSERT_EQ(SurfaceAt(x, y), kBackground) << x << ", " << y;
}

// What the owner draws in onBtnPaint lands on the button, also in a whole repaint, and is
// what the screen shows.
TEST_F(ButtonArrayPicture, OwnerDrawingShows)
{
    array.onBtnPaint = [this](TKorArrayBtn* sender, std::uint8_t nr, TBtnStatus look) {
        Canvas& c = sender->canvas();
        c.Brush = {look == stHI ? clRed : clBlack, bsSolid};
        const TPoint m = Middle(nr);
        c.FillRect({m.x - 2, m.y - 2, m.x + 2, m.y + 2});
    };
    array.Invalidate();
    array.Update();
    EXPECT_EQ(SurfaceAt(Middle(3).x, Middle(3).y), clBlack);
    MoveOnto(1);
    EXPECT_EQ(SurfaceAt(Middle(1).x, Middle(1).y), clRed);
    const QImage shown = array.grab().toImage();
    EXPECT_EQ(FromQColor(shown.pixelColor(Middle(1).x, Middle(1).y)), clRed);
    EXPECT_EQ(FromQColor(shown.pixelColor(Middle(3).x, Middle(3).y)), clBlack);
}

} // namespace
