// The main window shown larger or smaller than its written pixels: the same picture, every hit
// where the written coordinates put it, and the size the user chose kept for the next start.

#include "main_window_fixture.h"
#include "test_boards.h"

#include "platform/zoom.h"
#include "ui/kept_zoom.h"

#include <QLabel>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int WrittenWidth = 884;
constexpr int WrittenHeight = 753;

// Mean difference per colour channel of two pictures of the same size.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                    + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * left.width() * left.height());
}

// Every 2 x 2 block of one colour: a picture enlarged, not drawn anew at the larger size.
bool isMadeOfSquares(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p
                || image.pixel(x + 1, y + 1) != p)
                return false;
        }
    return true;
}

class ZoomTest : public MainWindowTest
{
protected:
    // A resize by the user's hand, as the window system reports it.
    void resizeByHand(int width, int height)
    {
        const QSize old = form->size();
        form->resize(width, height);
        QResizeEvent event(form->size(), old);
        QApplication::sendEvent(form.get(), &event);
    }
};

class ZoomFactors : public ZoomTest, public ::testing::WithParamInterface<double>
{
};

TEST_P(ZoomFactors, ClicksOnCellsAndSignPlacesLandWhereTheWrittenCoordinatesPutThem)
{
    form->setZoom(GetParam());
    enter(FiveBesideThree);
    showOptions();
    clickOnBoard(optionMiddle(2, 2, 4));
    EXPECT_EQ(g->puzzle.cells[2][2].number, numberBit(4));
    // The edge pixels of an option's box belong to it, and the one beside it does not.
    const Point corner = optionPos(3, 3, 1);
    clickOnBoard(corner, 1, 1);
    EXPECT_EQ(g->puzzle.cells[3][3].number, numberBit(1));
    clickOnBoard(rightSignPos(1, 1), 5, 12);
    EXPECT_EQ(g->puzzle.cells[1][1].rightSign, Sign::Greater);
    clickOnBoard(belowSignPos(2, 1), 12, 5);
    EXPECT_EQ(g->puzzle.cells[2][1].belowSign, Sign::Less);
    clickCell(4, 5);
    EXPECT_EQ(g->play.cursorCol, 4);
    EXPECT_EQ(g->play.cursorRow, 5);
    chooseMode(GameMode::Play);
    EXPECT_EQ(g->play.mode, GameMode::Play);
}

INSTANTIATE_TEST_SUITE_P(AtFactors, ZoomFactors, ::testing::Values(0.7, 1.5, 2.0),
                         [](const auto& factor) {
                             return "times" + std::to_string(int(factor.param * 10));
                         });

TEST_F(ZoomTest, AWholeFactorShowsEveryWrittenPixelAsASquareAndOthersASmoothScale)
{
    enter(FiveBesideThree);
    const QImage written = boardImage().copy();
    const QImage writtenLine = part<QLabel>("message line")->grab().toImage();

    form->setZoom(2);
    EXPECT_EQ(form->client()->size(), QSize(2 * WrittenWidth, 2 * WrittenHeight));
    EXPECT_EQ(boardBox()->geometry(), zoomed(boardBox()->bounds(), 2));
    EXPECT_EQ(boardBox()->surface().size(), written.size()); // still drawn at written pixels
    const QImage board = boardBox()->grab().toImage();
    ASSERT_EQ(board.size(), written.size() * 2);
    EXPECT_EQ(board.convertToFormat(QImage::Format_RGB32),
              written.scaled(written.size() * 2).convertToFormat(QImage::Format_RGB32));
    // A label is its written picture enlarged, not its text drawn larger.
    const QImage line = part<QLabel>("message line")->grab().toImage();
    ASSERT_EQ(line.size(), writtenLine.size() * 2);
    EXPECT_TRUE(isMadeOfSquares(line));
    EXPECT_LT(meanDifference(line, writtenLine.scaled(line.size())), 2.0);

    form->setZoom(1.5);
    const QImage smooth = boardBox()->grab().toImage();
    ASSERT_EQ(smooth.size(), written.size() * 3 / 2);
    EXPECT_LT(meanDifference(smooth, written.scaled(smooth.size(), Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation)),
              2.0);

    form->setZoom(1);
    EXPECT_EQ(form->client()->size(), QSize(WrittenWidth, WrittenHeight));
    EXPECT_EQ(boardBox()->geometry(), boardBox()->bounds());
    EXPECT_EQ(boardBox()->grab().toImage().convertToFormat(QImage::Format_RGB32),
              written.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ZoomTest, TheUsersSizeKeepsTheAspectAndSnapsToAWholeFactorJustAboveOne)
{
    form->show();
    QSignalSpy chosen(form.get(), &Form::zoomChosen);
    const int menu = form->client()->y();

    // A window is whole pixels: the factor is within a pixel of the one asked for.
    const double pixel = 1.0 / WrittenHeight;
    resizeByHand(WrittenWidth * 3 / 2, menu + WrittenHeight * 3 / 2);
    EXPECT_NEAR(form->zoom(), 1.5, pixel);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_DOUBLE_EQ(chosen.front().front().toDouble(), form->zoom());

    resizeByHand(WrittenWidth * 2 + 30, menu + WrittenHeight * 2 + 30);
    EXPECT_DOUBLE_EQ(form->zoom(), 2.0);
    EXPECT_EQ(form->client()->size(), QSize(2 * WrittenWidth, 2 * WrittenHeight));

    // Wider than the picture: the height decides, the picture stands in the middle.
    resizeByHand(2000, menu + WrittenHeight);
    EXPECT_DOUBLE_EQ(form->zoom(), 1.0);
    EXPECT_EQ(form->client()->geometry(),
              QRect((2000 - WrittenWidth) / 2, menu, WrittenWidth, WrittenHeight));
    // Hits stay exact with the picture moved.
    enter(FiveBesideThree);
    clickOnBoard(rightSignPos(2, 2), 5, 12);
    EXPECT_EQ(g->puzzle.cells[2][2].rightSign, Sign::Less);
}

TEST_F(ZoomTest, TheChosenSizeComesBackAtTheNextStart)
{
    QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", home.path().toUtf8().constData(), 1);
    keepZoom(*form, "mainWindow");
    form->show();
    resizeByHand(WrittenWidth * 5 / 4, form->client()->y() + WrittenHeight * 5 / 4);
    const double chosen = form->zoom();
    EXPECT_NEAR(chosen, 1.25, 1.0 / WrittenHeight);

    start({});
    EXPECT_DOUBLE_EQ(form->zoom(), 1.0);
    keepZoom(*form, "mainWindow");
    EXPECT_DOUBLE_EQ(form->zoom(), chosen);
    EXPECT_EQ(form->client()->size(),
              zoomed(QRect(0, 0, WrittenWidth, WrittenHeight), chosen).size());
    unsetenv("XDG_CONFIG_HOME");
}

} // namespace
