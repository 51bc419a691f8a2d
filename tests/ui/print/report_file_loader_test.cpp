// The report file read by line: the line index, and the report view over it (selection
// and copy, Go to).

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "engine/failures.h"
#include "print_test_support.h"
#include "ui/print/report_file_loader.h"
#include "ui/print/report_line_view.h"

namespace tarvello::ui {
namespace {

class ReportFileLinesTest : public ::testing::Test {
protected:
    QString FileWith(const QByteArray& bytes)
    {
        const QString path = folder_.filePath(QStringLiteral("MORTGAGE.TXT"));
        testing::WriteFile(path, bytes);
        return path;
    }

    std::string FailureOf(const QString& file, qint64 capacity = kReportViewCapacity)
    {
        try {
            lines_.Open(file, capacity);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return "no failure";
    }

    QTemporaryDir folder_;
    ReportFileLines lines_;
};

// Told after each piece how far the indexing has come, a caller that answers false
// stops it: no lines are left and the answer is false.
TEST_F(ReportFileLinesTest, ProgressIsToldAndCanStopTheIndexing)
{
    const QByteArray bytes(3 * 1024 * 1024, 'x');
    const QString file = FileWith(bytes);
    std::vector<std::pair<qint64, qint64>> told;
    EXPECT_TRUE(lines_.Open(file, kReportViewCapacity, [&](qint64 done, qint64 total) {
        told.emplace_back(done, total);
        return true;
    }));
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told.back(), std::make_pair(qint64(bytes.size()), qint64(bytes.size())));
    ASSERT_EQ(lines_.LineCount(), 1);
    EXPECT_EQ(lines_.LineBytes(0).size(), bytes.size());

    int calls = 0;
    EXPECT_FALSE(lines_.Open(file, kReportViewCapacity, [&](qint64, qint64) {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lines_.LineCount(), 0);
}

// Each line end (CR LF, a lone LF, a lone CR) ends one line, a last line without one
// is a line too, and the offsets point at each line's first byte.
struct LinesCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
    std::vector<qint64> starts;  // LineStart(0..LineCount())
};

class LineEnds : public ReportFileLinesTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(LineEnds, SplitIntoLinesAtTheirOffsets)
{
    const LinesCase& c = GetParam();
    ASSERT_TRUE(lines_.Open(FileWith(c.bytes)));
    ASSERT_EQ(lines_.LineCount(), c.lines.size());
    for (int i = 0; i < lines_.LineCount(); ++i)
        EXPECT_EQ(lines_.Line(i), c.lines[i]) << i;
    for (int i = 0; i <= lines_.LineCount(); ++i)
        EXPECT_EQ(lines_.LineStart(i), c.starts[std::size_t(i)]) << i;
    EXPECT_EQ(lines_.FileSize(), c.bytes.size());
    EXPECT_EQ(lines_.Line(-1), QString());
    EXPECT_EQ(lines_.Line(lines_.LineCount()), QString());
}

INSTANTIATE_TEST_SUITE_P(
    ReportFileLines, LineEnds,
    ::testing::Values(
        LinesCase{"Empty", "", {}, {0}},
        LinesCase{"CrLf", "ab\r\ncd\r\n", {"ab", "cd"}, {0, 4, 8}},
        LinesCase{"LastLineWithoutEnd", "ab\r\ncd", {"ab", "cd"}, {0, 4, 6}},
        LinesCase{"Mixed", "a\nb\rc\r\n\r\nd", {"a", "b", "c", "", "d"}, {0, 2, 4, 7, 9, 10}},
        LinesCase{"CrThenCrLf", "a\r\r\n", {"a", ""}, {0, 2, 4}},
        LinesCase{"Latin1", "caf\xe9 \xa3" "5\r\n", {QStringLiteral("caf\u00e9 \u00a35")}, {0, 9}}),
    [](const ::testing::TestParamInfo<LinesCase>& row) { return std::string(row.param.name); });

TEST_F(ReportFileLinesTest, LineEndAcrossReadPiecesIsOneLineBreak)
{
    // The file is read in pieces of 1 MiB: put a CR LF across the first boundary.
    QByteArray bytes;
    for (int k = 0; k < 16383; ++k)
        bytes += QByteArray(62, 'x') + "\r\n";
    bytes += QByteArray(63, 'y');
    ASSERT_EQ(bytes.size(), (1 << 20) - 1);
    bytes += "\r\nnext\r\n";

    lines_.Open(FileWith(bytes));

    ASSERT_EQ(lines_.LineCount(), 16385);
    EXPECT_EQ(lines_.Line(16383), QString(63, u'y'));
    EXPECT_EQ(lines_.Line(16384), QStringLiteral("next"));
    // Read backwards, out of the block kept from the last read.
    EXPECT_EQ(lines_.Line(0), QString(62, u'x'));
}

TEST_F(ReportFileLinesTest, FileThatCannotBeOpenedLeavesNoLines)
{
    const QString missing = folder_.filePath(QStringLiteral("MORTGAGE.TXT"));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("folder.TXT")));
    const QString good = folder_.filePath(QStringLiteral("good.TXT"));
    testing::WriteFile(good, "earlier\r\n");
    for (const QString& file : {missing, folder_.filePath(QStringLiteral("folder.TXT"))}) {
        lines_.Open(good);
        EXPECT_EQ(FailureOf(file), "Cannot open file " + file.toStdString());
        EXPECT_EQ(lines_.LineCount(), 0);
    }
    // The name is quoted as given, relative or not.
    EXPECT_EQ(FailureOf(QStringLiteral("no-such-dir/MORTGAGE.TXT")),
              "Cannot open file no-such-dir/MORTGAGE.TXT");
}

TEST_F(ReportFileLinesTest, FileBeyondTheCapacityLeavesNoLines)
{
    const QString file = FileWith("0123456789\r\n");  // 12 bytes
    EXPECT_EQ(FailureOf(file, 11), "Text exceeds memo capacity");
    EXPECT_EQ(lines_.LineCount(), 0);

    lines_.Open(file, 12);
    EXPECT_EQ(lines_.LineCount(), 1);
}

TEST_F(ReportFileLinesTest, CapacityHoldsTheLongestScheduleTwice)
{
    // 1,000,000 periods of 66 bytes, with headings and summary: about 66 MB.
    EXPECT_GE(kReportViewCapacity, 2 * qint64(66'000'015 + 2'000));
}

// The view over a mortgage report of 24 months with two payments a month (48 payments,
// four loan years).
class ReportLineViewTest : public ReportFileLinesTest {
protected:
    void SetUp() override
    {
        view_.resize(476, 199);
        view_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));
        ASSERT_TRUE(view_.Open(FileWith(testing::ReportBytes({10000, 6, 24, 2}))));
    }

    int CurrentRow() const { return view_.currentIndex().row(); }
    QString CurrentLine() const { return view_.currentIndex().data().toString(); }

    ReportLineView view_;
};

TEST_F(ReportLineViewTest, ShowsTheFirstLineWithNothingSelected)
{
    EXPECT_EQ(view_.model()->index(0, 0).data().toString(),
              QStringLiteral("             MORTGAGE - Analysis of loan repayments"));
    EXPECT_EQ(CurrentRow(), 0);
    EXPECT_TRUE(view_.selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(view_.verticalScrollBar()->value(), 0);
    // The rows are as wide as the widest line: nothing is elided.
    const QFontMetrics metrics(view_.font());
    EXPECT_GE(view_.visualRect(view_.model()->index(0, 0)).width(),
              metrics.horizontalAdvance(view_.Lines().Line(20)));
}

// Keys select whole lines; Ctrl+C copies them in file order, each ending in a line
// break; Ctrl+A then Ctrl+C copies the report as it is in the file.
TEST_F(ReportLineViewTest, SelectAndCopyLines)
{
    view_.setFocus();
    QTest::keyClick(&view_, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&view_, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&view_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              view_.Lines().Line(0) + u'\n' + view_.Lines().Line(1) + u'\n'
                  + view_.Lines().Line(2) + u'\n');

    // A click then a Ctrl+click further up: copied in file order, not click order.
    QTest::mouseClick(view_.viewport(), Qt::LeftButton, {},
                      view_.visualRect(view_.model()->index(5, 0)).center());
    QTest::mouseClick(view_.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view_.visualRect(view_.model()->index(2, 0)).center());
    EXPECT_EQ(view_.SelectedText(), view_.Lines().Line(2) + u'\n' + view_.Lines().Line(5) + u'\n');

    QTest::keyClick(&view_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view_, Qt::Key_C, Qt::ControlModifier);
    QByteArray expected = testing::ReportBytes({10000, 6, 24, 2});
    expected.replace("\r\n", "\n");
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(expected));
}

// Ctrl+End, Ctrl+Home and PgDn move the current line as in any list.
TEST_F(ReportLineViewTest, KeysScroll)
{
    view_.setFocus();
    QTest::keyClick(&view_, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(CurrentRow(), view_.LineCount() - 1);
    EXPECT_EQ(view_.verticalScrollBar()->value(), view_.verticalScrollBar()->maximum());
    QTest::keyClick(&view_, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(CurrentRow(), 0);
    QTest::keyClick(&view_, Qt::Key_PageDown);
    QTest::keyClick(&view_, Qt::Key_PageDown);
    EXPECT_GT(CurrentRow(), 15);
    EXPECT_GT(view_.verticalScrollBar()->value(), 0);
}

// Go to: a payment number or a loan year becomes the current, selected line at the top;
// what the report lacks moves nothing.
TEST_F(ReportLineViewTest, GoToPaymentOrYear)
{
    EXPECT_EQ(view_.LastPayment(), 48);
    EXPECT_EQ(view_.LastYear(), 2);

    struct Case { ReportGoTo kind; int number; int payment; };
    for (const Case& c : {Case{ReportGoTo::Payment, 1, 1}, Case{ReportGoTo::Payment, 37, 37},
                          Case{ReportGoTo::Payment, 48, 48}, Case{ReportGoTo::Year, 1, 1},
                          Case{ReportGoTo::Year, 2, 25}}) {
        ASSERT_TRUE(view_.GoTo(c.kind, c.number)) << c.number;
        EXPECT_TRUE(CurrentLine().startsWith(QStringLiteral("%1 ").arg(c.payment, 5)))
            << qPrintable(CurrentLine());
        EXPECT_EQ(view_.selectionModel()->selectedRows().size(), 1);
        // At the top, unless the report ends within a page below it.
        const int top = view_.indexAt(QPoint(4, 2)).row();
        EXPECT_TRUE(top == CurrentRow() || view_.verticalScrollBar()->value()
                                               == view_.verticalScrollBar()->maximum())
            << top;
        const QRect shown = view_.visualRect(view_.currentIndex());
        EXPECT_TRUE(shown.top() >= 0 && shown.bottom() < view_.viewport()->height());
    }
    const int before = CurrentRow();
    for (const Case& c : {Case{ReportGoTo::Payment, 0, 0}, Case{ReportGoTo::Payment, 49, 0},
                          Case{ReportGoTo::Year, 3, 0}, Case{ReportGoTo::Year, 0, 0}})
        EXPECT_FALSE(view_.GoTo(c.kind, c.number)) << c.number;
    EXPECT_EQ(CurrentRow(), before);
}

// Ctrl+G asks in a dialog; its answer goes to the payment or year chosen.
TEST_F(ReportLineViewTest, GoToDialogByCtrlG)
{
    view_.activateWindow();
    view_.setFocus();
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = view_.findChild<QDialog*>(QStringLiteral("GoToDialog"));
        ASSERT_NE(dialog, nullptr);
        auto* kind = dialog->findChild<QComboBox*>(QStringLiteral("GoToKind"));
        auto* number = dialog->findChild<QSpinBox*>(QStringLiteral("GoToNumber"));
        kind->setCurrentIndex(1);
        EXPECT_EQ(number->maximum(), 2);
        number->setValue(2);
        answered = true;
        dialog->accept();
    });
    QTest::keyClick(&view_, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(CurrentLine().startsWith(QStringLiteral("   25 "))) << qPrintable(CurrentLine());
}

} // namespace
} // namespace tarvello::ui
