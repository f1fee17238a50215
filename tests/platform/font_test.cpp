#include "platform/font.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The heights the windows use for "arial"; a positive one is the character cell.
class ArialCell : public ::testing::TestWithParam<int>
{ };

TEST_P(ArialCell, EmAndCellFollowTheFontsOwnMetrics)
{
    const int h = GetParam();
    const QFont font = makeFont("arial", h, 0);
    const QFontInfo info(font);
    EXPECT_EQ(info.family(), "Liberation Sans");
    EXPECT_EQ(info.pixelSize(), std::lround(h * 2048.0 / 2288.0));

    // Qt rounds ascent and descent on its own; the cell may differ from its sum by a pixel,
    // never more, and the baseline by less than a pixel from Qt's exact ascent.
    const QFontMetricsF metrics(font);
    EXPECT_EQ(cellHeight("arial", h), h);
    EXPECT_NEAR(cellHeight("arial", h), metrics.ascent() + metrics.descent(), 1.0);
    EXPECT_NEAR(cellAscent("arial", h), h * 1854.0 / 2288.0, 0.5);
    EXPECT_NEAR(cellAscent("arial", h), metrics.ascent(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Heights, ArialCell, ::testing::Values(13, 14, 16, 18, 20, 22, 36));

TEST(Font, NegativeHeightIsTheEm)
{
    EXPECT_EQ(emPixels("arial", -16), 16);
    EXPECT_EQ(QFontInfo(makeFont("arial", -16, 0)).pixelSize(), 16);
    // 16 x 1854 / 2048 = 14.48 and 16 x 434 / 2048 = 3.39: the em has no internal leading.
    EXPECT_EQ(cellAscent("arial", -16), 14);
    EXPECT_EQ(cellHeight("arial", -16), 17);
}

TEST(Font, StyleBitsAndHinting)
{
    const QFont font = makeFont("arial", 20, FontStyle::Bold | FontStyle::Italic);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_FALSE(font.kerning());
    EXPECT_EQ(font.hintingPreference(), QFont::PreferFullHinting);
}

} // namespace
