// The printed page plan, recorded call by call: what goes to the printer and where the
// pages break, for the report, its edge cases and a text that changes while printing.

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/failures.h"
#include "print_test_support.h"
#include "ui/print/report_file_loader.h"
#include "ui/print/report_page_plan.h"
#include "ui/print/report_view_lines.h"

namespace tarvello::ui {
namespace {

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
        if (writes.size() == failAtWrite)
            throw Failure("I/O error while printing: test");
    }
    void Close() override { calls.append(QStringLiteral("close")); }

    QStringList calls;
    QStringList writes;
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
        else if (write.startsWith(kMargin) && write.endsWith(QStringLiteral("\r\n")))
            tokens << QStringLiteral("L:") + write.mid(10, write.size() - 12);
        else
            tokens << QStringLiteral("?:") + write;
    }
    return tokens;
}

// The tokens a text of these lines should print as, with page breaks after the given
// line indices.
QStringList ExpectedTokens(const QStringList& lines, const std::set<int>& breaksAfter)
{
    const auto line = [&](int k) { return QStringLiteral("L:") + lines.value(k); };
    QStringList tokens{QStringLiteral("LEAD")};
    for (int k = 0; k < 8; ++k)
        tokens << line(k);
    tokens << QStringLiteral("TITLE1") << QStringLiteral("TITLE2");
    for (int k = 9; k < lines.size(); ++k) {
        tokens << line(k);
        if (breaksAfter.count(k))
            tokens << QStringLiteral("FF");
    }
    return tokens;
}

QStringList NumberedLines(int count)
{
    QStringList lines;
    for (int k = 0; k < count; ++k)
        lines << QStringLiteral("line %1").arg(k);
    return lines;
}

struct PlanCase {
    const char* name;
    std::function<QStringList()> lines;
    std::set<int> breaksAfter;
    int pages;
};

class PagePlanTable : public ::testing::TestWithParam<PlanCase> {};

// The text goes through the report file and the view, as the window prints it.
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
    QPlainTextEdit view;
    LoadReportFile(view, file);

    RecordingSink sink;
    PrintReportPages(ReportViewLines(view), sink);

    ASSERT_GE(sink.calls.size(), 3);
    EXPECT_EQ(sink.calls.first(), QStringLiteral("open"));
    EXPECT_EQ(sink.calls.at(1), QStringLiteral("font Courier New 10"));
    EXPECT_EQ(sink.calls.last(), QStringLiteral("close"));
    EXPECT_EQ(sink.calls.count(QStringLiteral("write")), sink.writes.size());

    const QStringList tokens = Tokens(sink.writes);
    EXPECT_EQ(tokens, ExpectedTokens(lines, planCase.breaksAfter));
    EXPECT_EQ(tokens.count(QStringLiteral("FF")) + 1, planCase.pages);
}

QStringList MortgageReportLines()
{
    QStringList lines = QString::fromLatin1(testing::ReportBytes(MortgageTerms{100000, 6, 360, 1}))
                            .split(QStringLiteral("\r\n"));
    lines.removeLast();  // what follows the last line end
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PagePlanTable,
    ::testing::Values(
        PlanCase{"MortgageReport375Lines", MortgageReportLines, {55, 111, 167, 223, 279, 335}, 7},
        PlanCase{"Text112LinesBreaksAfterItsLastLine", [] { return NumberedLines(112); },
                 {55, 111}, 3},
        PlanCase{"Text57LinesOneBreak", [] { return NumberedLines(57); }, {55}, 2},
        PlanCase{"NineLinesPrintNoLineAfterTheTitles", [] { return NumberedLines(9); }, {}, 1},
        PlanCase{"ThreeLinesPadWithMarginOnlyLines", [] { return NumberedLines(3); }, {}, 1}),
    [](const ::testing::TestParamInfo<PlanCase>& row) { return std::string(row.param.name); });

TEST(PagePlan, MortgageReportDropsItsScheduleHeading)
{
    const QStringList lines = MortgageReportLines();
    ASSERT_EQ(lines.size(), 375);
    ASSERT_TRUE(lines.at(8).contains(QStringLiteral("Repayment Schedule")));
    QPlainTextEdit view(lines.join(u'\n') + u'\n');

    RecordingSink sink;
    PrintReportPages(ReportViewLines(view), sink);
    EXPECT_FALSE(sink.writes.join(QString()).contains(QStringLiteral("Repayment Schedule")));
    EXPECT_EQ(sink.writes.last(), kMargin + lines.last() + QStringLiteral("\r\n"));
}

// Progress is told at every page break; answered false, the plan stops right after that
// break and leaves the sink open for its owner to abandon.
TEST(PagePlan, ProgressIsToldAtPageBreaksAndCanStopThePrinting)
{
    const QStringList lines = MortgageReportLines();
    QPlainTextEdit view(lines.join(u'\n') + u'\n');
    std::vector<int> told;
    RecordingSink whole;
    EXPECT_TRUE(PrintReportPages(ReportViewLines(view), whole, [&](int done, int total) {
        EXPECT_EQ(total, ReportViewLines(view).LineCount());
        told.push_back(done);
        return true;
    }));
    EXPECT_EQ(told, (std::vector<int>{56, 112, 168, 224, 280, 336}));
    EXPECT_EQ(whole.calls.last(), QStringLiteral("close"));

    RecordingSink stopped;
    EXPECT_FALSE(PrintReportPages(ReportViewLines(view), stopped,
                                  [](int done, int) { return done < 112; }));
    EXPECT_EQ(Tokens(stopped.writes).last(), QStringLiteral("FF"));
    EXPECT_EQ(Tokens(stopped.writes).count(QStringLiteral("FF")), 2);
    EXPECT_FALSE(stopped.calls.contains(QStringLiteral("close")));
}

TEST(PagePlan, EmptyTextPrintsLeadingLinesMarginsAndTitles)
{
    QPlainTextEdit view;
    RecordingSink sink;
    PrintReportPages(ReportViewLines(view), sink);

    QString expected = QStringLiteral("\n\n\n\n\r\r\n");
    for (int k = 0; k < 8; ++k)
        expected += kMargin + QStringLiteral("\r\n");
    expected += QStringLiteral(
        "           Payment  Remaining   ---Interest Paid---   --Amount Amortized--\r\n"
        "           Number   Balance     This Time   To Date   This Time    To Date\r\n");
    EXPECT_EQ(sink.writes.join(QString()), expected);
    EXPECT_EQ(sink.writes.size(), 11);  // one checked write per printed line
}

TEST(PagePlan, PrintsWhatTheUserTypedIntoTheView)
{
    QPlainTextEdit view(NumberedLines(20).join(u'\n'));
    view.show();
    QTextCursor cursor(view.document()->findBlockByNumber(12));
    cursor.movePosition(QTextCursor::EndOfBlock);
    view.setTextCursor(cursor);
    QTest::keyClicks(&view, QStringLiteral(" (checked)"));
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::keyClicks(&view, QStringLiteral("added line"));

    RecordingSink sink;
    PrintReportPages(ReportViewLines(view), sink);

    QStringList edited = NumberedLines(20);
    edited[12] += QStringLiteral(" (checked)");
    edited.insert(13, QStringLiteral("added line"));
    EXPECT_EQ(Tokens(sink.writes), ExpectedTokens(edited, {}));
}

// A line source whose text shrinks or grows when a given line is read.
class ChangingLines : public ReportLineSource {
public:
    ChangingLines(int count, int changeAtLine, int newCount)
        : count_(count), changeAtLine_(changeAtLine), newCount_(newCount)
    {
    }
    int LineCount() const override { return count_; }
    QString Line(int index) const override
    {
        if (index == changeAtLine_)
            count_ = newCount_;
        return QStringLiteral("line %1").arg(index);
    }

private:
    mutable int count_;
    int changeAtLine_;
    int newCount_;
};

TEST(PagePlan, ReadsTheLineCountAgainBeforeEveryLine)
{
    struct Case {
        int count, changeAt, newCount, lastPrinted;
    };
    for (const Case& c : {Case{200, 20, 30, 29}, Case{60, 50, 120, 119}}) {
        RecordingSink sink;
        PrintReportPages(ChangingLines(c.count, c.changeAt, c.newCount), sink);
        const QStringList tokens = Tokens(sink.writes);
        const int ffs = int(tokens.count(QStringLiteral("FF")));
        EXPECT_EQ(tokens.size() - ffs, 1 + 8 + 2 + (c.lastPrinted - 8)) << c.count;
        EXPECT_EQ(tokens.last(), QStringLiteral("L:line %1").arg(c.lastPrinted));
    }
}

TEST(PagePlan, StopsAtTheFailingWrite)
{
    const QStringList lines = NumberedLines(100);
    QPlainTextEdit view(lines.join(u'\n'));
    RecordingSink sink;
    sink.failAtWrite = 15;  // line 12

    try {
        PrintReportPages(ReportViewLines(view), sink);
        FAIL() << "the failure did not come through";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "I/O error while printing: test");
    }
    EXPECT_EQ(sink.writes.size(), 15);
    EXPECT_EQ(sink.writes.last(), kMargin + QStringLiteral("line 12\r\n"));
    EXPECT_NE(sink.calls.last(), QStringLiteral("close"));
}

TEST(ReportViewLines, CountsLinesLikeTheFileAndReadsOutsideAsEmpty)
{
    struct Case {
        const char* text;
        int count;
    };
    for (const Case& c : {Case{"", 0}, Case{"a", 1}, Case{"a\n", 1}, Case{"a\nb", 2},
                          Case{"a\n\n", 2}, Case{"\n", 1}}) {
        QPlainTextEdit view(QString::fromLatin1(c.text));
        const ReportViewLines lines(view);
        EXPECT_EQ(lines.LineCount(), c.count) << '"' << c.text << '"';
        EXPECT_EQ(lines.Line(c.count), QString());
        EXPECT_EQ(lines.Line(-1), QString());
    }
    QPlainTextEdit view(QStringLiteral("first\nsecond\n"));
    EXPECT_EQ(ReportViewLines(view).Line(1), QStringLiteral("second"));
}

} // namespace
} // namespace tarvello::ui
