/*
 * Makes a two-page PDF in memory for each paper size, writes it to a temporary folder and has
 * poppler's pdfinfo report the size of each page. The drawable size in printer pixels is checked
 * on the document itself, the full paper size in points on the finished file.
 */
#include "platform/pdf_document.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The pages' sizes in points, as poppler reads them.
std::string pageSizes(const QString& pdf)
{
    // If pdfinfo cannot be started there is no output, so the result is empty and the comparison
    // fails.
    QProcess info;
    info.start("pdfinfo", {"-f", "1", "-l", "9", pdf});
    info.waitForFinished();
    std::string sizes;
    // A line such as "Page    1 size: 595 x 842 pts (A4)" is cut after its colon and its runs of
    // spaces are reduced to one. The "Pages:" line lacks "size:" and is passed over.
    for (const QByteArray& line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Page") && line.contains("size:"))
            sizes += line.mid(line.indexOf(':') + 1).simplified().toStdString() + "\n";
    return sizes;
}

TEST(PdfDocument, PagesOfTheChosenPaperInsideThePrinterMargins)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct
    {
        PaperSize paper;
        int width, height;
        const char* size;
    } cases[] = {
            {PaperSize::A4, 4792, 6851, "595 x 842 pts (A4)"},
            {PaperSize::Letter, 4934, 6434, "612 x 792 pts (letter)"},
    };
    for (const auto& c : cases) {
        const QString pdf = folder.filePath(c.paper == PaperSize::A4 ? "a4.pdf" : "letter.pdf");
        PdfDocument document(c.paper);
        EXPECT_EQ(document.pageWidth(), c.width);
        EXPECT_EQ(document.pageHeight(), c.height);
        ASSERT_TRUE(document.beginDocument());
        document.canvas().textOut(100, 100, "1");
        document.newPage();
        document.canvas().textOut(100, 100, "2");
        ASSERT_TRUE(document.endDocument());
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes are taken after endDocument(), once the PDF is complete.
        file.write(document.bytes());
        file.close();
        const std::string size = std::string(c.size) + "\n";
        // The same line twice shows that newPage() kept the paper size.
        EXPECT_EQ(pageSizes(pdf), size + size);
    }
}

} // namespace
