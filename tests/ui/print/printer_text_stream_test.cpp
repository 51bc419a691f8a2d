// The printer text stream against Qt's PDF printer: where LF, FF and CR leave the
// text, pages that fill up, over-long lines, and failures that leave no job behind.

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/failures.h"
#include "print_test_support.h"
#include "ui/print/printer_text_stream.h"

namespace tarvello::ui {
namespace {

using testing::PdfWord;

// Slack between positions read from the PDF and computed ones, far below a line's height, so text
// on a wrong line cannot pass.
constexpr qreal kTolerance = 0.75;  // points

// A test prints into a PDF in its own temporary folder and judges the stream by what poppler reads
// back, or by whether the file exists.
class PrinterTextStreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running.
        if (!testing::HavePopplerTools())
            GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
        ASSERT_TRUE(folder_.isValid());
    }

    std::unique_ptr<QPrinter> PdfPrinter(QPrinter* printer = nullptr)
    {
        // Takes ownership of a printer passed in, so that a test can supply its own subclass with
        // the same page setup.
        std::unique_ptr<QPrinter> owned(printer ? printer : new QPrinter(QPrinter::HighResolution));
        owned->setOutputFormat(QPrinter::PdfFormat);
        owned->setOutputFileName(pdf_);
        // The margins are left, top, right and bottom, all different, so that mixing two up would
        // show. On A4, 595 × 842 points, they leave an area 505 wide and 752 high.
        owned->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(40, 30, 50, 60), QPageLayout::Point));
        return owned;
    }

    // Prints the texts, one write each, and reads the words back.
    QList<PdfWord> Print(std::initializer_list<QString> texts)
    {
        auto printer = PdfPrinter();
        // Taken in points, the unit of the word boxes, so the two can be compared directly.
        area_ = printer->pageLayout().paintRect(QPageLayout::Point);
        PrinterTextStream stream(*printer);
        stream.Open();
        stream.SetFont(QStringLiteral("Courier New"), 10);
        for (const QString& text : texts)
            stream.Write(text);
        // The job must be finished before the PDF is read back.
        stream.Close();
        return testing::PdfWords(pdf_);
    }

    // Returns the first word with exactly this text, as a reference into the list, which must
    // outlive it. A missing word throws, which GoogleTest reports as a failure of the test.
    static const PdfWord& Word(const QList<PdfWord>& words, const QString& text)
    {
        const auto found = std::find_if(words.begin(), words.end(),
                                        [&](const PdfWord& word) { return word.text == text; });
        if (found == words.end())
            throw std::runtime_error("word not printed: " + text.toStdString());
        return *found;
    }

    // Declared before pdf_, whose initial value is built from this folder.
    QTemporaryDir folder_;
    QString pdf_ = folder_.filePath(QStringLiteral("printout.pdf"));
    // Set by Print(), so it is read after printing.
    QRectF area_;  // the printable area, in points
};

TEST_F(PrinterTextStreamTest, LineFeedMovesDownCarriageReturnMovesNothing)
{
    // The second write starts with a line feed right after the one that ended the first, so a
    // blank line spans two writes.
    const QList<PdfWord> words = Print({QStringLiteral("Alpha\r\nBravo\n"),
                                        QStringLiteral("\nCharlie\rDelta")});
    const PdfWord& alpha = Word(words, QStringLiteral("Alpha"));
    const PdfWord& bravo = Word(words, QStringLiteral("Bravo"));
    // Found as a single word because the carriage return neither goes back to the margin nor
    // leaves a gap.
    const PdfWord& charlieDelta = Word(words, QStringLiteral("CharlieDelta"));

    // The job starts at the top left of the printable area.
    EXPECT_NEAR(alpha.box.left(), area_.left(), kTolerance);
    EXPECT_NEAR(alpha.box.top(), area_.top(), 2.5);
    // The line height is measured from the printout and then used as the unit for the blank line
    // below.
    const qreal lineHeight = bravo.box.top() - alpha.box.top();
    EXPECT_GT(lineHeight, 9.0);
    EXPECT_LT(lineHeight, 14.0);
    EXPECT_NEAR(bravo.box.left(), area_.left(), kTolerance);
    EXPECT_NEAR(charlieDelta.box.top() - bravo.box.top(), 2 * lineHeight, kTolerance);
    EXPECT_NEAR(charlieDelta.box.left(), area_.left(), kTolerance);
    EXPECT_EQ(testing::PdfPageCount(pdf_), 1);
}

TEST_F(PrinterTextStreamTest, FormFeedStartsANewPageAtItsTop)
{
    const QList<PdfWord> words = Print({QStringLiteral("One\fTwo\n\nThree")});
    const PdfWord& one = Word(words, QStringLiteral("One"));
    const PdfWord& two = Word(words, QStringLiteral("Two"));
    EXPECT_EQ(testing::PdfPageCount(pdf_), 2);
    EXPECT_EQ(one.page, 1);
    EXPECT_EQ(two.page, 2);
    EXPECT_NEAR(two.box.top(), one.box.top(), kTolerance);
    EXPECT_NEAR(two.box.left(), one.box.left(), kTolerance);
    // Line feeds after the page break move down on the new page.
    EXPECT_EQ(Word(words, QStringLiteral("Three")).page, 2);
}

TEST_F(PrinterTextStreamTest, PagesAreCountedByTheTextOnThem)
{
    struct Case {
        QString text;
        int pages;
    };
    const Case cases[] = {
        {QStringLiteral("One\f\n\n\n\n\r"), 1},  // a final page break adds no blank sheet
        {QStringLiteral("One\f\fThree"), 3},      // one in the middle does
        {QStringLiteral("\fTwo"), 2},
        {QString(), 1},
    };
    // Each case prints over the same file, so its pages are counted before the next one. Empty
    // text still gives one page, and a leading form feed leaves the first page blank.
    for (const Case& c : cases) {
        Print({c.text});
        EXPECT_EQ(testing::PdfPageCount(pdf_), c.pages) << c.text.toStdString();
    }
}

TEST_F(PrinterTextStreamTest, FullPageGoesOnAtTheTopOfTheNext)
{
    QString text;
    for (int k = 0; k < 200; ++k)
        text += QStringLiteral("L%1\n").arg(k, 3, 10, QLatin1Char('0'));
    const QList<PdfWord> words = Print({text});

    // Words come in document order, so the first one on page 2 directly follows the last one on
    // page 1.
    const auto firstOnPage2 = std::find_if(words.begin(), words.end(),
                                           [](const PdfWord& word) { return word.page == 2; });
    ASSERT_NE(firstOnPage2, words.end());
    // Lines are numbered from 0, so the number that opens page 2 is the count of lines on page 1:
    // L062 means 62 lines.
    const int perPage = firstOnPage2->text.mid(1).toInt();
    EXPECT_GT(perPage, 50);
    // Rounds up for a partly filled last page: with 62 lines a page, (200 + 61) / 62 gives 4.
    EXPECT_EQ(testing::PdfPageCount(pdf_), (200 + perPage - 1) / perPage);

    const PdfWord& first = Word(words, QStringLiteral("L000"));
    const PdfWord& lastOnPage1 = *(firstOnPage2 - 1);
    EXPECT_EQ(lastOnPage1.page, 1);
    EXPECT_LE(lastOnPage1.box.bottom(), area_.bottom() + kTolerance);
    // The last line fits on the page, and another one would not have.
    const qreal lineHeight = Word(words, QStringLiteral("L001")).box.top() - first.box.top();
    // Measured from the top of the first line. With lines of 12 points, the 62nd starts at 732:
    // 744 is within the 752 available, while 756 for one more is not.
    const qreal lastLineTop = lastOnPage1.box.top() - first.box.top();
    EXPECT_LE(lastLineTop + lineHeight, area_.height() + kTolerance);
    EXPECT_GT(lastLineTop + 2 * lineHeight, area_.height() - kTolerance);
    EXPECT_NEAR(firstOnPage2->box.top(), first.box.top(), kTolerance);
}

TEST_F(PrinterTextStreamTest, OverLongLineGoesOnOnTheNextLine)
{
    const QString longLine(250, u'x');
    // The long text continues a line already begun by "ab", so the break has to allow for what an
    // earlier write left there.
    const QList<PdfWord> words = Print({QStringLiteral("ab"), longLine, QStringLiteral("\nEnd")});

    QList<PdfWord> pieces;
    for (const PdfWord& word : words) {
        if (word.text.startsWith(u'x') || word.text.startsWith(QStringLiteral("ab")))
            pieces.append(word);
    }
    ASSERT_GE(pieces.size(), 2);
    // The sum of the x's shows that no character is lost or repeated at a break.
    qsizetype total = 0;
    for (const PdfWord& piece : pieces) {
        total += piece.text.count(u'x');
        EXPECT_NEAR(piece.box.left(), area_.left(), kTolerance);
        EXPECT_LE(piece.box.right(), area_.right() + kTolerance);  // nothing past the edge
    }
    EXPECT_EQ(total, 250);
    // Full lines are broken at the printable width: one more character would not fit.
    const qreal charWidth = pieces.first().box.width() / pieces.first().text.size();
    EXPECT_GT(pieces.first().box.right() + charWidth, area_.right() - kTolerance);
    EXPECT_EQ(pieces.at(1).text.size(), pieces.first().text.size());
    const qreal lineHeight = pieces.at(1).box.top() - pieces.first().box.top();
    // The line feed after the broken line moves down by one line from its last piece.
    EXPECT_NEAR(Word(words, QStringLiteral("End")).box.top() - pieces.last().box.top(), lineHeight,
                kTolerance);
}

TEST_F(PrinterTextStreamTest, JobThatCannotStartFailsWithoutAFile)
{
    // The folder does not exist, so the printer cannot create the file.
    const QString missing = folder_.filePath(QStringLiteral("no such folder/printout.pdf"));
    auto printer = PdfPrinter();
    printer->setOutputFileName(missing);
    PrinterTextStream stream(*printer);
    try {
        stream.Open();
        FAIL() << "opening did not fail";
    } catch (const Failure& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "I/O error while printing: cannot start the print job on the file \""
                      + missing.toStdString() + "\"");
    }
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_FALSE(QFile::exists(missing));
    // After the failed start, a write is refused with a Failure too.
    EXPECT_THROW(stream.Write(QStringLiteral("text")), Failure);
}

// A printer that refuses every new page.
class PageRefusingPrinter : public QPrinter {
public:
    PageRefusingPrinter() : QPrinter(QPrinter::HighResolution) {}
    // The first page does not come through this call, so a job can still start and print text
    // before the refusal.
    bool newPage() override { return false; }
};

TEST_F(PrinterTextStreamTest, FailedPageAbandonsTheJobAndItsFile)
{
    auto printer = PdfPrinter(new PageRefusingPrinter);
    PrinterTextStream stream(*printer);
    stream.Open();
    // This write succeeds although it ends with a form feed: the new page is begun when text for
    // it arrives, so the failure belongs to the next write.
    stream.Write(QStringLiteral("First page\f"));
    try {
        stream.Write(QStringLiteral("Second page"));
        FAIL() << "the refused page did not fail";
    } catch (const Failure& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "I/O error while printing: cannot start a new page on the file \""
                      + pdf_.toStdString() + "\"");
    }
    // The failure itself has closed the stream and removed the file, while the stream object still
    // exists.
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_FALSE(QFile::exists(pdf_));
    EXPECT_NE(printer->printerState(), QPrinter::Active);
}

TEST_F(PrinterTextStreamTest, StreamDestroyedWhileOpenLeavesNoFile)
{
    auto printer = PdfPrinter();
    {
        // The inner block destroys the stream without Close(), while the printer lives on to be
        // checked afterwards.
        PrinterTextStream stream(*printer);
        stream.Open();
        stream.Write(QStringLiteral("Half a job\n"));
        // Without this check, the final one would also pass if the file had never been created.
        ASSERT_TRUE(QFile::exists(pdf_));
    }
    EXPECT_FALSE(QFile::exists(pdf_));
    EXPECT_NE(printer->printerState(), QPrinter::Active);
}

} // namespace
} // namespace tarvello::ui
