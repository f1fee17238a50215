// Export PDF: the file it suggests, a cancel, the page it writes, a file that cannot be written;
// and the save dialog behind it.

#include "layout/print_page.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "ui/pdf_export.h"

#include "puzzle_text.h"
#include "failing_steps.h"
#include "test_boards.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Answers with a path or a cancel and keeps what it was offered.
class AnsweringDialog final : public PdfPathDialog
{
public:
    // Stays the same until a test changes it; nullopt is a cancel.
    std::optional<std::string> answer;
    std::vector<std::string> suggested;

    std::optional<std::string> execute(const std::string& start) override
    {
        suggested.push_back(start);
        return answer;
    }
};

class ExportPdfTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    Game g;
    AnsweringDialog dialog;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The default locale decides the paper, and the expected positions hold for A4 only. It
        // applies to the whole process, so TearDown puts the system's back.
        QLocale::setDefault(QLocale::c()); // A4
        enterPuzzle(g, puzzleFromText(SmallFour));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    std::string path(const char* name) const { return folder.filePath(name).toStdString(); }

    // The page at 150 dpi.
    QImage rendered(const std::string& pdf) const
    {
        // pdftoppm adds ".png" to this name itself. Each call overwrites the last picture, and the
        // picture stays in `folder`, so a test that counts the files there cannot render first.
        const QString base = folder.filePath("rendered");
        EXPECT_EQ(QProcess::execute(
                          "pdftoppm",
                          {"-r", "150", "-png", "-singlefile", QString::fromStdString(pdf), base}),
                  0);
        return QImage(base + ".png");
    }
};

// The bounding box of the pixels that pass `test`.
template<class Test>
Rect inkBox(const QImage& page, Test test)
{
    // Starts inside out, so the first matching pixel sets all four sides. Right and bottom lie one
    // past the last pixel, which makes width() the plain pixel count. If nothing matches, the
    // width is negative.
    Rect box {page.width(), page.height(), 0, 0};
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (test(fromQColor(page.pixelColor(x, y)))) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
    return box;
}

// Tests red and green only, so dark blue passes as well, while the 0x80 grey of the options does
// not.
bool isBlack(Colour c) { return (c & 0xFF) < 0x40 && (c >> 8 & 0xFF) < 0x40; }

TEST_F(ExportPdfTest, ThePuzzleAloneAtTheSheetsCentreAtItsNaturalSize)
{
    dialog.answer = path("easy1.pdf");
    EXPECT_EQ(exportPdf(g, "easy1", dialog), "exported: easy1.pdf");
    EXPECT_EQ(dialog.suggested, std::vector<std::string> {"easy1.pdf"});

    const QImage page = rendered(path("easy1.pdf"));
    ASSERT_EQ(page.width(), 1240) << "A4";
    // Printer pixel p at 600 dpi lands on page pixel (p + 83) / 4, inside the 83-dot margins.
    const double f = printFactor(4792, 6851, false);
    // With f about 4.986, the centre at 450 page units gives (2243.8 + 83) / 4, about 581.7 page
    // pixels. The division by 4 goes from 600 to 150 dpi.
    const auto px = [](double printerPixel) { return (printerPixel + 83) / 4; };
    const Rect outline = inkBox(page, isBlack);
    EXPECT_NEAR((outline.left + outline.right) / 2.0, px(450 * f), 2);
    EXPECT_NEAR((outline.top + outline.bottom) / 2.0, px(675 * f), 2);
    // About 285 * 4.986 / 4 = 355 pixels.
    EXPECT_NEAR(outline.width(), 285 * f / 4, 2) << "scale 1: 285 page units";
    EXPECT_NEAR(outline.height(), outline.width(), 1);
}

TEST_F(ExportPdfTest, OptionsAsTheBoardShowsThem)
{
    dialog.answer = path("options.pdf");
    // Renders whatever export is in the file now, so it has to be called after each exportPdf().
    const auto greyInk = [&] {
        const QImage page = rendered(path("options.pdf"));
        int count = 0;
        for (int y = 0; y < page.height() * 9 / 10; ++y) // above the credit line
            for (int x = 0; x < page.width(); ++x) {
                const Colour c = fromQColor(page.pixelColor(x, y));
                // Only the exact option grey counts; the blended pixels at the edges of the digits
                // are left out.
                count += c == 0x808080 ? 1 : 0;
            }
        return count;
    };
    g.play.showOptions = false;
    exportPdf(g, "options", dialog);
    EXPECT_EQ(greyInk(), 0);
    g.play.showOptions = true;
    exportPdf(g, "options", dialog);
    EXPECT_GT(greyInk(), 100);
}

TEST_F(ExportPdfTest, ACancelOrAFileThatCannotBeWrittenWritesNothing)
{
    dialog.answer = std::nullopt;
    EXPECT_EQ(exportPdf(g, "", dialog), "PDF not exported");
    EXPECT_EQ(dialog.suggested, std::vector<std::string> {"puzzle.pdf"}) << "a puzzle without name";
    // Must hold before the next part: a cancel leaves not even an empty file.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    // The folder "missing" is never created, so opening the file fails. The message names the file
    // without its folder.
    dialog.answer = path("missing/easy1.pdf");
    EXPECT_EQ(exportPdf(g, "easy1", dialog), "cannot write easy1.pdf: No such file or directory");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(*dialog.answer)));
}

TEST_F(ExportPdfTest, AFailureAtAnyStepKeepsTheOldFileAndSaysWhy)
{
    dialog.answer = path("easy1.pdf");
    const QByteArray old = "%PDF-1.4 an old document the export must not tear\n";
    QByteArray exported;
    // Runs the same export again and again with another step failing each time. Round 0 supplies
    // the size that the later rounds are compared with, so it has to come first.
    failEachStep([&](std::size_t failing) {
        SCOPED_TRACE("failing step " + std::to_string(failing));
        // Written afresh in each round, because a round that succeeds replaces the old text.
        QFile file(QString::fromStdString(*dialog.answer));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        const std::string message = exportPdf(g, "easy1", dialog);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray now = file.readAll();
        if (failing == 0)
            exported = now;
        // A failing step need not stop the export. Either the message reports success and the
        // document is complete, or it reports the error and the old bytes are untouched; nothing
        // between the two is accepted.
        if (message == "exported: easy1.pdf") {
            EXPECT_EQ(now.size(), exported.size());
            EXPECT_TRUE(now.endsWith("%%EOF\n")) << "a whole document";
        } else {
            EXPECT_EQ(message, "cannot write easy1.pdf: No space left on device");
            EXPECT_EQ(now, old);
        }
        // Hidden files are counted too, so a temporary file left beside the PDF would be noticed.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    });
    // Shows that round 0 really exported a page, since two empty files would also be equal in
    // size.
    EXPECT_GT(exported.size(), 1000);
}

TEST(PdfSaveDialog, StartsAtTheSuggestionInTheHomeFolderAndAddsTheExtension)
{
    std::vector<FileDialogRequest> asked;
    setDialogTestAnswer([&](const FileDialogRequest& request) {
        asked.push_back(request);
        // Has no extension, so the ".pdf" in the results below was added by the dialog class.
        return std::optional<std::string>("/tmp/chosen");
    });
    PdfSaveDialog dialog(nullptr, "export PDF");
    EXPECT_EQ(dialog.execute("easy1.pdf"), "/tmp/chosen.pdf");
    // A suggestion with a full path is offered unchanged, while a bare name is placed in the home
    // folder.
    EXPECT_EQ(dialog.execute("/data/puzzles.pdf"), "/tmp/chosen.pdf");
    // The hook refers to the local `asked`, so it must not outlive this test.
    setDialogTestAnswer({});
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Save);
    EXPECT_EQ(asked[0].title, "export PDF");
    EXPECT_EQ(asked[0].filter, "PDF document (*.pdf)");
    EXPECT_EQ(asked[0].fileName, QDir::home().filePath("easy1.pdf").toStdString());
    EXPECT_EQ(asked[1].fileName, "/data/puzzles.pdf");
}

} // namespace
