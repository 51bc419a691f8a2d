// The printed page plan, recorded call by call: what goes to the printer, where the
// pages break, the column titles at the top of every page and the page numbers at its
// foot, for the report and its edge cases.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/failures.h"
#include "print_test_support.h"
#include "ui/print/report_file_loader.h"
#include "ui/print/report_page_plan.h"

namespace tarvello::ui {
namespace {

// The ten spaces in front of every printed report line; the column titles go out without them.
// Tokens() cuts the margin off by number, in mid(10, size - 12), so a change of width has to be
// made there too.
const QString kMargin(10, u' ');

// Records every call; Write can be made to fail at a given call.
class RecordingSink : public PrintTextSink {
public:
    void Open() override { calls.append(QStringLiteral("open")); }
    void SetFont(const QString& family, int pointSize) override
    {
        calls.append(QStringLiteral("font %1 %2").arg(family).arg(pointSize));
    }
    void Write(QStringView text) override
    {
        writes.append(text.toString());
        calls.append(QStringLiteral("write"));
        // The text is recorded before the throw, so the failing write is the last entry in writes.
        // Footers sit in the same list and count towards failAtWrite, though Footer itself does
        // not throw.
        if (writes.size() == failAtWrite)
            throw Failure("I/O error while printing: test");
    }
    void Footer(QStringView text) override
    {
        // The prefix lets Tokens() tell a page number from report text, as both share one list in
        // the order they were sent.
        writes.append(QStringLiteral("FOOT:") + text.toString());
        calls.append(QStringLiteral("footer"));
    }
    void Close() override { calls.append(QStringLiteral("close")); }

    QStringList calls;
    QStringList writes;
    // Counted from 1 over writes, footers included; -1 matches no list size, so by default nothing
    // fails.
    int failAtWrite = -1;
};

// What a recorded write was, with the margin and line end taken off report lines.
QStringList Tokens(const QStringList& writes)
{
    QStringList tokens;
    for (const QString& write : writes) {
        if (write == QStringLiteral("\n\n\n\n\r\r\n"))
            tokens << QStringLiteral("LEAD");
        else if (write == QStringLiteral("\f\n\n\n\n\r"))
            tokens << QStringLiteral("FF");
        else if (write == kPrintColumnTitle1.toString() + QStringLiteral("\r\n"))
            tokens << QStringLiteral("TITLE1");
        else if (write == kPrintColumnTitle2.toString() + QStringLiteral("\r\n"))
            tokens << QStringLiteral("TITLE2");
        else if (write.startsWith(QStringLiteral("FOOT:")))
            tokens << write;
        else if (write.startsWith(kMargin) && write.endsWith(QStringLiteral("\r\n")))
            tokens << QStringLiteral("L:") + write.mid(10, write.size() - 12);
        else
            tokens << QStringLiteral("?:") + write;
    }
    return tokens;
}

// The tokens a text of these lines should print as, with page breaks after the given
// line indices: each page starts with its footer, and later pages with the titles.
QStringList ExpectedTokens(const QStringList& lines, const std::set<int>& breaksAfter)
{
    // A break only stands between two pages, so six breaks make seven pages.
    const int pages = int(breaksAfter.size()) + 1;
    const auto footer = [&](int page) {
        return QStringLiteral("FOOT:Page %1 of %2").arg(page).arg(pages);
    };
    // value() gives an empty string past the end, so a text of three lines expects bare margins
    // for indices 3 to 7.
    const auto line = [&](int k) { return QStringLiteral("L:") + lines.value(k); };
    QStringList tokens{footer(1), QStringLiteral("LEAD")};
    for (int k = 0; k < 8; ++k)
        tokens << line(k);
    tokens << QStringLiteral("TITLE1") << QStringLiteral("TITLE2");
    int page = 1;
    for (int k = 9; k < lines.size(); ++k) {
        tokens << line(k);
        if (breaksAfter.count(k))
            tokens << QStringLiteral("FF") << footer(++page) << QStringLiteral("TITLE1")
                   << QStringLiteral("TITLE2");
    }
    return tokens;
}

// A text of lines held in memory.
class ListedLines : public ReportLineSource {
public:
    explicit ListedLines(QStringList lines) : lines_(std::move(lines)) {}
    int LineCount() const override { return int(lines_.size()); }
    QString Line(int index) const override { return lines_.value(index); }

private:
    QStringList lines_;
};

QStringList NumberedLines(int count)
{
    QStringList lines;
    for (int k = 0; k < count; ++k)
        lines << QStringLiteral("line %1").arg(k);
    return lines;
}

// The lines come from a function, so the text is built when the test runs and not while the cases
// are registered. breaksAfter holds line indices counted from 0; pages is given separately and has
// to be one more than their number.
struct PlanCase {
    const char* name;
    std::function<QStringList()> lines;
    std::set<int> breaksAfter;
    int pages;
};

class PagePlanTable : public ::testing::TestWithParam<PlanCase> {};

// The text goes through the report file, as the window prints it.
TEST_P(PagePlanTable, PrintsMarginTitlesAndPageBreaks)
{
    const PlanCase& planCase = GetParam();
    const QStringList lines = planCase.lines();

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("MORTGAGE.TXT"));
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    testing::WriteFile(file, bytes);
    // Declared after folder, so it is destroyed before the folder and its file are removed.
    ReportFileLines fileLines;
    fileLines.Open(file);

    RecordingSink sink;
    PrintReportPages(fileLines, sink);

    ASSERT_GE(sink.calls.size(), 3);
    EXPECT_EQ(sink.calls.first(), QStringLiteral("open"));
    EXPECT_EQ(sink.calls.at(1), QStringLiteral("font Courier New 10"));
    EXPECT_EQ(sink.calls.last(), QStringLiteral("close"));
    EXPECT_EQ(sink.calls.count(QStringLiteral("write")) + sink.calls.count(QStringLiteral("footer")),
              sink.writes.size());

    const QStringList tokens = Tokens(sink.writes);
    EXPECT_EQ(tokens, ExpectedTokens(lines, planCase.breaksAfter));
    // A form feed is sent between pages and not after the last one, hence one more page than form
    // feeds.
    EXPECT_EQ(tokens.count(QStringLiteral("FF")) + 1, planCase.pages);
    // The count worked out from the number of lines alone has to agree with the pages really
    // printed, since the footers state the total from page 1 on.
    EXPECT_EQ(ReportPageCount(int(lines.size())), planCase.pages);
}

QStringList MortgageReportLines()
{
    QStringList lines = QString::fromLatin1(testing::ReportBytes(MortgageTerms{100000, 6, 360, 1}))
                            .split(QStringLiteral("\r\n"));
    lines.removeLast();  // what follows the last line end
    return lines;
}

// The first break follows index 55 and the next ones come 56 lines apart: 111, 167 and so on to
// 335; the next would be 391, beyond 375 lines. With 112 lines, index 111 is the last line and
// gets no break, so there are 2 pages; one line more puts index 112 on a third page. With nine
// lines, index 8 gives way to the titles and nothing follows them.
INSTANTIATE_TEST_SUITE_P(
    Texts, PagePlanTable,
    ::testing::Values(
        PlanCase{"MortgageReport375Lines", MortgageReportLines, {55, 111, 167, 223, 279, 335}, 7},
        PlanCase{"Text112LinesNoBreakAfterItsLastLine", [] { return NumberedLines(112); },
                 {55}, 2},
        PlanCase{"Text113LinesThreePages", [] { return NumberedLines(113); }, {55, 111}, 3},
        PlanCase{"Text57LinesOneBreak", [] { return NumberedLines(57); }, {55}, 2},
        PlanCase{"NineLinesPrintNoLineAfterTheTitles", [] { return NumberedLines(9); }, {}, 1},
        PlanCase{"ThreeLinesPadWithMarginOnlyLines", [] { return NumberedLines(3); }, {}, 1}),
    [](const ::testing::TestParamInfo<PlanCase>& row) { return std::string(row.param.name); });

TEST(PagePlan, MortgageReportDropsItsScheduleHeading)
{
    const QStringList lines = MortgageReportLines();
    ASSERT_EQ(lines.size(), 375);
    // Makes sure the heading really is at the index the plan leaves out; otherwise its absence
    // from the output would prove nothing.
    ASSERT_TRUE(lines.at(8).contains(QStringLiteral("Repayment Schedule")));
    const ListedLines view(lines);

    RecordingSink sink;
    PrintReportPages(view, sink);
    EXPECT_FALSE(sink.writes.join(QString()).contains(QStringLiteral("Repayment Schedule")));
    EXPECT_EQ(sink.writes.last(), kMargin + lines.last() + QStringLiteral("\r\n"));
}

// Progress is told at every page break; answered false, the plan stops right after that
// break and leaves the sink open for its owner to abandon.
TEST(PagePlan, ProgressIsToldAtPageBreaksAndCanStopThePrinting)
{
    const QStringList lines = MortgageReportLines();
    const ListedLines view(lines);
    std::vector<int> told;
    RecordingSink whole;
    EXPECT_TRUE(PrintReportPages(view, whole, [&](int done, int total) {
        EXPECT_EQ(total, 375);
        told.push_back(done);
        return true;
    }));
    // The numbers are lines done, one more than the index before the break: the break after index
    // 55 tells 56.
    EXPECT_EQ(told, (std::vector<int>{56, 112, 168, 224, 280, 336}));
    EXPECT_EQ(whole.calls.last(), QStringLiteral("close"));

    RecordingSink stopped;
    // 56 is below 112, so the first break goes on; the second tells 112 and stops. That leaves two
    // form feeds, with no footer or titles for a third page.
    EXPECT_FALSE(PrintReportPages(view, stopped,
                                  [](int done, int) { return done < 112; }));
    EXPECT_EQ(Tokens(stopped.writes).last(), QStringLiteral("FF"));
    EXPECT_EQ(Tokens(stopped.writes).count(QStringLiteral("FF")), 2);
    EXPECT_FALSE(stopped.calls.contains(QStringLiteral("close")));
}

TEST(PagePlan, EmptyTextPrintsLeadingLinesMarginsAndTitles)
{
    const ListedLines view({});
    RecordingSink sink;
    PrintReportPages(view, sink);

    QString expected = QStringLiteral("\n\n\n\n\r\r\n");
    for (int k = 0; k < 8; ++k)
        expected += kMargin + QStringLiteral("\r\n");
    expected += QStringLiteral(
        "           Payment  Remaining   ---Interest Paid---   --Amount Amortized--\r\n"
        "           Number   Balance     This Time   To Date   This Time    To Date\r\n");
    // The footer is sent ahead of the page's text, although it stands at the foot of the page.
    EXPECT_EQ(sink.writes.first(), QStringLiteral("FOOT:Page 1 of 1"));
    EXPECT_EQ(sink.writes.mid(1).join(QString()), expected);
    // One footer, one write for the leading lines, eight margins and two titles.
    EXPECT_EQ(sink.writes.size(), 12);  // one checked write per printed line
}

TEST(PagePlan, StopsAtTheFailingWrite)
{
    const QStringList lines = NumberedLines(100);
    const ListedLines view(lines);
    RecordingSink sink;
    sink.failAtWrite = 16;  // line 12, after the footer

    try {
        PrintReportPages(view, sink);
        FAIL() << "the failure did not come through";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "I/O error while printing: test");
    }
    EXPECT_EQ(sink.writes.size(), 16);
    EXPECT_EQ(sink.writes.last(), kMargin + QStringLiteral("line 12\r\n"));
    EXPECT_NE(sink.calls.last(), QStringLiteral("close"));
}

} // namespace
} // namespace tarvello::ui
